/*
 * Builds simple shapes as meshes centred on the origin. Each shape adds vertices and faces to a
 * Builder, which hands its arrays to a new Mesh at the end. Round shapes describe an outline from
 * bottom to top, which Revolve sweeps around y, and Disc closes the ends of a cylinder. Merge
 * works on finished meshes instead and joins them through Mesh::Append.
 */
#include "engine/render/MeshPrimitives.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

struct Builder {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> triangles;

    uint32_t Add(const glm::vec3& p, const glm::vec3& n, const glm::vec2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    // Corners go round counter-clockwise seen from outside; the quad is split along a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
    std::shared_ptr<Mesh> Make(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        // Moves the arrays out, so a Builder makes one mesh. Add grows the three vertex arrays
        // together and faces use indices of added vertices, which is what Set checks for.
        mesh->Set(std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
        return mesh;
    }
};

// A surface of revolution about y: rings of (radius, height, normal) profile points.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;  // (outward, up)
};

// The profile needs at least two points, as the v coordinate divides by size - 1, and must run
// upwards in y, or the faces would point inwards.
void Revolve(Builder& b, const std::vector<ProfilePoint>& profile, int segments) {
    // One extra column repeats the first position with u = 1. Sharing the first column instead
    // would squeeze the whole texture backwards into the last segment.
    const auto columns = static_cast<uint32_t>(segments + 1);
    const auto first = static_cast<uint32_t>(b.vertices.size());
    for (size_t ring = 0; ring < profile.size(); ++ring) {
        const ProfilePoint& p = profile[ring];
        for (int s = 0; s <= segments; ++s) {
            const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(angle), sn = std::sin(angle);
            b.Add({p.radius * c, p.y, p.radius * sn}, {p.normal.x * c, p.normal.y, p.normal.x * sn},
                  {static_cast<float>(s) / static_cast<float>(segments),
                   static_cast<float>(ring) / static_cast<float>(profile.size() - 1)});
        }
    }
    for (uint32_t ring = 0; ring + 1 < profile.size(); ++ring)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // With 4 segments a ring has 5 columns, so from first = 0, ring 1 and s = 2 give a = 7
            // and up = 12, and the quad is 7, 12, 13, 8.
            const uint32_t a = first + ring * columns + s, up = a + columns;
            b.Quad(a, up, up + 1, a + 1);
        }
}

void Disc(Builder& b, float radius, float y, bool up, int segments) {
    // The disc has its own vertices even where it meets a side wall, because its normals point
    // along y and the wall's point outwards.
    const uint32_t centre = b.Add({0, y, 0}, {0, up ? 1.0f : -1.0f, 0}, {0.5f, 0.5f});
    const auto first = static_cast<uint32_t>(b.vertices.size());
    for (int s = 0; s < segments; ++s) {
        const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        b.Add({radius * std::cos(angle), y, radius * std::sin(angle)}, {0, up ? 1.0f : -1.0f, 0},
              {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t a = first + static_cast<uint32_t>(s);
        // The last rim vertex joins back to the first: with 16 segments, s = 15 gives 0. No
        // repeated vertex is needed, since the coordinates lie flat across the disc.
        const uint32_t next = first + static_cast<uint32_t>((s + 1) % segments);
        // The angle runs from x towards z, which is clockwise seen from above, so the upper face
        // takes its rim vertices in reverse.
        if (up) b.triangles.insert(b.triangles.end(), {centre, next, a});
        else b.triangles.insert(b.triangles.end(), {centre, a, next});
    }
}

// Quarter circles from the equator to a pole, for spheres and capsule caps.
void AddCap(std::vector<ProfilePoint>& profile, float radius, float centreY, bool top, int steps) {
    for (int i = 0; i <= steps; ++i) {
        // Both caps must rise in y for Revolve, so the lower one runs from pole to equator. With
        // radius 1, centre 0 and 2 steps its heights are -1, -0.707 and 0.
        const int k = top ? i : steps - i;
        const float angle = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(steps);
        const float sign = top ? 1.0f : -1.0f;
        profile.push_back({radius * std::cos(angle), centreY + sign * radius * std::sin(angle),
                           {std::cos(angle), sign * std::sin(angle)}});
    }
}

} // namespace

std::shared_ptr<Mesh> MeshPrimitives::Box(const glm::vec3& size) {
    Builder b;
    const glm::vec3 h = glm::abs(size) * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 n = axes[axis] * sign;
            // The sign is on u alone, which makes u cross v equal n on both sides; without it the
            // three negative faces would wind inwards. Each face has its own 4 vertices, 24 in
            // all, because a corner needs three different normals.
            const glm::vec3 u = axes[(axis + 1) % 3] * sign, v = axes[(axis + 2) % 3];
            const glm::vec3 centre = n * h;
            const glm::vec3 du = u * h, dv = v * h;
            const uint32_t a = b.Add(centre - du - dv, n, {0, 0});
            const uint32_t c1 = b.Add(centre + du - dv, n, {1, 0});
            const uint32_t c2 = b.Add(centre + du + dv, n, {1, 1});
            const uint32_t c3 = b.Add(centre - du + dv, n, {0, 1});
            b.Quad(a, c1, c2, c3);
        }
    return b.Make("Box");
}

std::shared_ptr<Mesh> MeshPrimitives::Sphere(float radius, int segments) {
    // Fewer than 3 segments would enclose no volume.
    segments = std::max(segments, 3);
    std::vector<ProfilePoint> profile;
    // A quarter circle takes a quarter of the segments, at least one step: 16 segments give 4
    // steps a cap and 5 + 5 - 1 = 9 rings.
    AddCap(profile, radius, 0, false, std::max(segments / 4, 1));
    profile.pop_back();  // the equator comes again as the first ring of the upper cap
    AddCap(profile, radius, 0, true, std::max(segments / 4, 1));
    Builder b;
    Revolve(b, profile, segments);
    return b.Make("Sphere");
}

std::shared_ptr<Mesh> MeshPrimitives::Capsule(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    // `height` includes both caps: height 2 and radius 0.5 leave straight walls from -0.5 to 0.5.
    // A height below twice the radius gives 0, and the shape is a sphere of that radius.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    AddCap(profile, radius, -half, false, std::max(segments / 4, 1));
    // Both equator rings stay, unlike in Sphere, since the band between them is the straight wall.
    AddCap(profile, radius, half, true, std::max(segments / 4, 1));
    Builder b;
    Revolve(b, profile, segments);
    return b.Make("Capsule");
}

std::shared_ptr<Mesh> MeshPrimitives::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    Builder b;
    // Two rings with purely outward normals form the wall. With 16 segments that is 34 vertices,
    // and the two discs add 17 each.
    Revolve(b, {{radius, -half, {1, 0}}, {radius, half, {1, 0}}}, segments);
    Disc(b, radius, half, true, segments);
    Disc(b, radius, -half, false, segments);
    return b.Make("Cylinder");
}

std::shared_ptr<Mesh> MeshPrimitives::Plane(float width, float depth) {
    Builder b;
    const float x = width * 0.5f, z = depth * 0.5f;
    const glm::vec3 up(0, 1, 0);
    const uint32_t a = b.Add({-x, 0, -z}, up, {0, 0});
    const uint32_t c1 = b.Add({-x, 0, z}, up, {0, 1});
    const uint32_t c2 = b.Add({x, 0, z}, up, {1, 1});
    const uint32_t c3 = b.Add({x, 0, -z}, up, {1, 0});
    // This order faces up, so the plane has its front on the +y side only.
    b.Quad(a, c1, c2, c3);
    return b.Make("Plane");
}

std::shared_ptr<Mesh> MeshPrimitives::Merge(const std::vector<Part>& parts, std::string name) {
    auto merged = std::make_shared<Mesh>(std::move(name));
    for (const Part& part : parts)
        if (part.mesh) merged->Append(*part.mesh, part.placement);
    return merged;
}

} // namespace Engine
