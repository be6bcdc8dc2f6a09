/*
 * Checks the geometry of generated meshes, the merging of several into one, and the refusal of
 * inconsistent data. One table-driven test holds the primitives to the same rules: centred on the
 * origin, of the stated size, and wound to agree with their normals. The other tests call Merge
 * and Set directly and look at counts, bounds and indices.
 */
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Engine;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Closed, outward-facing surfaces: every triangle's winding agrees with its vertices' normals, and
// the bounds are exactly the shape's size.
struct PrimitiveCase {
    std::string name;
    // A function rather than a finished mesh, so the shape is built when its test runs and not
    // while the tests are being registered.
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 size;
};

class MeshPrimitiveTable : public ::testing::TestWithParam<PrimitiveCase> {};

} // namespace

TEST_P(MeshPrimitiveTable, BoundsMatchTheSizeAndFacesPointOutward) {
    const auto mesh = GetParam().make();
    ASSERT_TRUE(mesh);
    ASSERT_GT(mesh->TriangleCount(), 0);
    ExpectNear(mesh->GetBounds().center, glm::vec3(0.0f));
    // Size is the full extent: a sphere of radius 1.5 measures 3 across, and the capsule's height
    // of 3 includes its round ends.
    ExpectNear(mesh->GetBounds().Size(), GetParam().size, 1e-3f);
    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    const auto& t = mesh->Triangles();
    int facing = 0, degenerate = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cross product of two edges points to the side given by the winding order, and its
        // length is twice the triangle's area.
        const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        if (glm::length(face) < 1e-7f) {
            ++degenerate;  // a pole's collapsed quads
            continue;
        }
        // The sum is left unnormalised, since only the sign of the dot product below matters.
        const glm::vec3 normal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
        if (glm::dot(face, normal) > 0) ++facing;
    }
    // Skipped triangles are added back, so any shortfall is the number that face the wrong way.
    EXPECT_EQ(facing + degenerate, mesh->TriangleCount()) << "triangles wound against their normals";
    // Without this, a mesh made only of collapsed triangles would pass.
    EXPECT_GT(facing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshPrimitiveTable,
    ::testing::Values(PrimitiveCase{"Box", [] { return MeshPrimitives::Box({2, 3, 4}); }, {2, 3, 4}},
                      PrimitiveCase{"Sphere", [] { return MeshPrimitives::Sphere(1.5f, 16); }, {3, 3, 3}},
                      PrimitiveCase{"Capsule", [] { return MeshPrimitives::Capsule(0.5f, 3.0f, 16); }, {1, 3, 1}},
                      PrimitiveCase{"Cylinder", [] { return MeshPrimitives::Cylinder(1.0f, 2.0f, 16); }, {2, 2, 2}},
                      PrimitiveCase{"Plane", [] { return MeshPrimitives::Plane(4, 6); }, {4, 0, 6}}),
    [](const auto& info) { return info.param.name; });

TEST(Mesh, MergedMeshPlacesEveryPartAndOffsetsItsIndices) {
    const auto box = MeshPrimitives::Box(glm::vec3(1.0f));
    const auto plane = MeshPrimitives::Plane(2, 2);
    // The middle part has no mesh and must be skipped without disturbing the parts after it.
    const auto merged = MeshPrimitives::Merge(
        {{box, glm::translate(glm::mat4(1.0f), {0, 2, 0})}, {nullptr, glm::mat4(1.0f)}, {plane, glm::mat4(1.0f)}},
        "Goalpost");
    EXPECT_EQ(merged->Name(), "Goalpost");
    EXPECT_EQ(merged->VertexCount(), box->VertexCount() + plane->VertexCount());
    EXPECT_EQ(merged->TriangleCount(), box->TriangleCount() + plane->TriangleCount());
    // The unit box moved up by 2 spans y from 1.5 to 2.5, and the plane lies at y = 0 from -1 to
    // 1, so together they reach from (-1, 0, -1) to (1, 2.5, 1).
    ExpectNear(merged->GetBounds().Min(), {-1, 0, -1});
    ExpectNear(merged->GetBounds().Max(), {1, 2.5f, 1});
    // The plane's indices were shifted past the box's vertices.
    const uint32_t firstPlaneIndex = merged->Triangles()[static_cast<size_t>(box->TriangleCount()) * 3];
    // Without the shift, the plane's triangles would draw the box's vertices.
    EXPECT_GE(firstPlaneIndex, static_cast<uint32_t>(box->VertexCount()));
}

TEST(Mesh, InconsistentGeometryIsRefused) {
    LogCapture log;
    Mesh mesh("m");
    // Empty normals are accepted, so the third refusal below is about a wrong count and not about
    // missing data.
    ASSERT_TRUE(mesh.Set({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {0, 1, 2}));
    const uint64_t revision = mesh.Revision();
    EXPECT_FALSE(mesh.Set({{0, 0, 0}}, {}, {}, {0, 0, 1}));                     // index past the end
    EXPECT_FALSE(mesh.Set({{0, 0, 0}, {1, 0, 0}}, {}, {}, {0, 1}));             // not whole triangles
    EXPECT_FALSE(mesh.Set({{0, 0, 0}}, {{0, 1, 0}, {0, 1, 0}}, {}, {}));        // normals per vertex
    // A refused call must leave the earlier geometry whole and the revision unchanged, so whoever
    // compares revisions sees no change.
    EXPECT_EQ(mesh.VertexCount(), 3);
    EXPECT_EQ(mesh.Revision(), revision);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}
