/*
 * Answers distance, overlap and ray questions by direct algebra on points and vectors, keeping no
 * state between calls. The overlap tests reduce to a squared distance from a segment to another
 * segment or to a triangle, compared with a squared radius, so no square root is taken. The ray
 * tests work in the parameter t of the segment, take the smallest entry in [0, 1], and then derive
 * the normal from the place that was hit.
 */
#include "engine/physics/ExactShapes.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::ExactShapes {

namespace {

// Compared mainly with squared lengths, so a segment shorter than about 1e-6 counts as a point.
constexpr float Tiny = 1e-12f;

float LengthSquared(const glm::vec3& v) { return glm::dot(v, v); }

// Whether segment p0-p1 crosses triangle abc.
bool Crosses(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // The Möller-Trumbore test: u and v are the crossing's weights towards b and c, t its place
    // along the segment. Each range check rejects before the next value is computed.
    const glm::vec3 d = p1 - p0, e1 = b - a, e2 = c - a;
    const glm::vec3 h = glm::cross(d, e2);
    const float det = glm::dot(e1, h);
    if (std::abs(det) <= Tiny) return false;  // parallel: the edge and end tests decide
    const float inv = 1.0f / det;
    const glm::vec3 s = p0 - a;
    const float u = glm::dot(s, h) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(d, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    const float t = glm::dot(e2, q) * inv;
    return t >= 0.0f && t <= 1.0f;
}

// The smallest t in [0, 1] where the segment from + d t enters the sphere, if any.
std::optional<float> EnterSphere(const glm::vec3& from, const glm::vec3& d, const glm::vec3& centre, float radius) {
    const glm::vec3 f = from - centre;
    const float a = glm::dot(d, d), b = glm::dot(f, d), c = glm::dot(f, f) - radius * radius;
    const float disc = b * b - a * c;
    if (a <= Tiny || disc < 0.0f) return std::nullopt;
    // Only the nearer root is taken, so a start inside gives a negative t and no entry. From
    // (-3,0,0) with d = (4,0,0) and a unit sphere at the origin: a = 16, b = -12, c = 8, so t =
    // (12 - 4) / 16 = 0.5.
    const float t = (-b - std::sqrt(disc)) / a;
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    return t;
}

} // namespace

float SegmentSegment(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0, const glm::vec3& q1, float& s,
                     float& t) {
    const glm::vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    if (a <= Tiny && e <= Tiny) {
        s = t = 0.0f;
        return glm::dot(r, r);
    }
    if (a <= Tiny) {
        s = 0.0f;
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= Tiny) {
            t = 0.0f;
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // denom is a * e times the squared sine of the angle between the segments, so the
            // threshold tests direction whatever the lengths. Parallel segments have no single
            // nearest pair; s = 0 is taken and t follows from it.
            s = denom > Tiny * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // t was solved for an unbounded second segment. Once it is clamped to an end, s no
            // longer matches and is solved again for that end point.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return LengthSquared((p0 + d1 * s) - (q0 + d2 * t));
}

glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Tests the regions around the triangle in turn: each corner, each edge, then the inside. The
    // dot products are shared between tests, and a later return relies on the earlier ones having
    // failed.
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float sum = va + vb + vc;
    if (std::abs(sum) <= Tiny) return a;  // a degenerate triangle reaches here only at a vertex
    // vb and vc over the sum are the barycentric weights of b and c; the weight of a is what
    // remains.
    return a + ab * (vb / sum) + ac * (vc / sum);
}

float SegmentTriangle(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& a, const glm::vec3& b,
                      const glm::vec3& c) {
    // Must come first: a segment piercing the middle of the triangle has all its ends and edges at
    // a positive distance.
    if (Crosses(p0, p1, a, b, c)) return 0.0f;
    float best = std::min(LengthSquared(p0 - ClosestOnTriangle(p0, a, b, c)),
                          LengthSquared(p1 - ClosestOnTriangle(p1, a, b, c)));
    float s = 0.0f, t = 0.0f;
    best = std::min(best, SegmentSegment(p0, p1, a, b, s, t));
    best = std::min(best, SegmentSegment(p0, p1, b, c, s, t));
    best = std::min(best, SegmentSegment(p0, p1, c, a, s, t));
    return best;
}

bool Overlap(const Capsule& x, const Capsule& y) {
    float s = 0.0f, t = 0.0f;
    const float reach = x.radius + y.radius;
    return SegmentSegment(x.a, x.b, y.a, y.b, s, t) <= reach * reach;
}

bool Overlap(const Capsule& x, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return SegmentTriangle(x.a, x.b, a, b, c) <= x.radius * x.radius;
}

std::optional<RayHit> Raycast(const glm::vec3& from, const glm::vec3& to, const Capsule& capsule) {
    const glm::vec3 d = to - from, m = capsule.b - capsule.a, w = from - capsule.a;
    const float r2 = capsule.radius * capsule.radius;
    const float mm = glm::dot(m, m);
    const float along = mm > Tiny ? std::clamp(glm::dot(w, m) / mm, 0.0f, 1.0f) : 0.0f;
    // The comparison is strict, so a start exactly on the surface can still hit, at t = 0.
    if (LengthSquared(w - m * along) < r2) return std::nullopt;  // starts inside

    // The first entry into the union of the side and the two end spheres.
    std::optional<float> best;
    auto consider = [&best](std::optional<float> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    consider(EnterSphere(from, d, capsule.a, capsule.radius));
    consider(EnterSphere(from, d, capsule.b, capsule.radius));
    if (mm > Tiny) {
        // With the parts along the axis removed, the side becomes a circle met by a flat ray. A
        // ray parallel to the axis leaves dp near zero and can only enter through the end spheres.
        const glm::vec3 dp = d - m * (glm::dot(d, m) / mm), wp = w - m * (glm::dot(w, m) / mm);
        const float a = glm::dot(dp, dp), b = glm::dot(wp, dp), c = glm::dot(wp, wp) - r2;
        const float disc = b * b - a * c;
        if (a > Tiny && disc >= 0.0f) {
            const float t = (-b - std::sqrt(disc)) / a;
            const float u = glm::dot(w + d * t, m) / mm;
            // The quadratic describes an endless cylinder; u keeps only entries between the two
            // segment ends.
            if (t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f) consider(t);
        }
    }
    if (!best) return std::nullopt;
    const glm::vec3 point = from + d * *best;
    const float u = mm > Tiny ? std::clamp(glm::dot(point - capsule.a, m) / mm, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 out = point - (capsule.a + m * u);
    const float length = glm::length(out);
    // With a zero radius the hit lies on the axis and has no outward direction, so the normal
    // faces back along the ray.
    return RayHit{*best, length > 0.0f ? out / length : -glm::normalize(d)};
}

std::optional<RayHit> Raycast(const glm::vec3& from, const glm::vec3& to, const Box& box) {
    const glm::vec3 w = from - box.center, d = to - from;
    // Clips the segment against three pairs of faces in the box's frame. With o = -3, v = 4 and h
    // = 1, t0 = 0.5 and t1 = 1: the ray enters halfway, through the negative face.
    float enter = 0.0f, leave = 1.0f;
    int enterAxis = -1;
    float enterSign = 0.0f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(w, box.axes[i]), v = glm::dot(d, box.axes[i]), h = box.halfExtents[i];
        if (std::abs(o) >= h) inside = false;
        if (std::abs(v) <= Tiny) {
            if (std::abs(o) > h) return std::nullopt;
            continue;
        }
        float t0 = (-h - o) / v, t1 = (h - o) / v;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
            enterSign = v > 0.0f ? -1.0f : 1.0f;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    if (inside) return std::nullopt;
    if (enterAxis < 0) {
        // Starts on the surface: the face it leaves from.
        int face = 0;
        float most = -1.0f;
        for (int i = 0; i < 3; ++i) {
            // Dividing by the half extent makes long and thin sides comparable: with extents (10,
            // 1, 1), a start at (6, 1, 0) gives 0.6 and 1, so the y face wins.
            const float o = glm::dot(w, box.axes[i]) / std::max(box.halfExtents[i], Tiny);
            if (std::abs(o) > most) {
                most = std::abs(o);
                face = i;
                enterSign = o < 0.0f ? -1.0f : 1.0f;
            }
        }
        enterAxis = face;
    }
    return RayHit{enter, box.axes[enterAxis] * enterSign};
}

} // namespace Engine::ExactShapes
