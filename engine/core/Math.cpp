/*
 * Implements the float, vector and quaternion helpers, mostly by normalising the input, handling
 * the degenerate case, and then applying the general formula. Small thresholds catch zero lengths
 * and parallel or opposite directions, where a division or a cross product would give no usable
 * axis. Angles cross the interface in degrees and are converted to radians only around the
 * trigonometric calls. Euler and ToEuler are a pair and must keep the same rotation order.
 */
#include "engine/core/Math.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Engine::Math {

bool Approximately(float a, float b) {
    // The relative part takes over once the larger magnitude passes about 0.95; below that the
    // fixed floor of about 9.5e-7 applies. At 1000 the tolerance is about 0.001.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
    return std::fabs(b - a) < tolerance;
}

bool ApproxEqual(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

// q and -q are the same rotation, hence the absolute value. Both must be unit length; the
// threshold then accepts differences up to about 0.16 degrees.
bool ApproxEqual(const glm::quat& a, const glm::quat& b) { return std::fabs(glm::dot(a, b)) > 1.0f - 1e-6f; }

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot: from 8 towards 10 with a step of 3 the
    // result is 10, not 11.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    const glm::vec3 d = target - current;
    const float len = glm::length(d);
    // The zero test matters when maxDistance is negative: the first test then fails even at the
    // target, and the division below would be by zero.
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}

float DeltaAngle(float current, float target) {
    // fmod keeps the sign of the difference and leaves it within one turn, so one correction is
    // enough. From 350 to 10 the difference is -340, which becomes 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    t = Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    // A vector of almost no length has no direction to rotate, so this falls back to a straight
    // blend.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const glm::vec3 na = a / la, nb = b / lb;
    const float length = la + (lb - la) * t;
    const float cosAngle = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    // Nearly equal directions have a cross product near zero, so they must leave before an axis is
    // taken from it.
    if (angle < 1e-5f) return na * length;
    glm::vec3 axis = glm::cross(na, nb);
    if (glm::dot(axis, axis) < 1e-12f) {
        // Opposite directions: any perpendicular axis will do.
        axis = glm::cross(na, std::fabs(na.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    }
    axis = glm::normalize(axis);
    // Halfway from (1,0,0) to (0,3,0), the direction turns 45 degrees about z and the length is 2,
    // giving about (1.41, 1.41, 0).
    return glm::angleAxis(angle * t, axis) * na * length;
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos returns NaN; the clamp prevents
    // that.
    return std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Rad2Deg;
}

glm::quat Identity() { return glm::quat(1, 0, 0, 0); }

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-12f) return Identity();
    return glm::angleAxis(degrees * Deg2Rad, axis / len);
}

glm::quat Euler(const glm::vec3& degrees) {
    // Quaternion products act from right to left, so the order of the factors is what makes roll
    // apply first and yaw last.
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Adding 360 to a tiny negative value can round to exactly 360, which this folds back to 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
} // namespace

glm::vec3 ToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; m[col][row] in glm.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x, y, z;
    if (std::fabs(sinX) < 0.99999f) {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        x = sinX > 0 ? Pi / 2 : -Pi / 2;
        // At a pitch of 90 degrees either way, yaw and roll turn about the same axis, so only
        // their combination can be recovered. With roll set to zero, the first column is (cos y,
        // 0, -sin y), which gives the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return Identity();
    const glm::vec3 z = forward / len;
    glm::vec3 x = glm::cross(up, z);
    if (glm::dot(x, x) < 1e-12f) {
        // Looking along `up`: pick any right axis.
        x = glm::cross(std::fabs(z.y) < 0.9f ? Up : Forward, z);
    }
    x = glm::normalize(x);
    // Already unit length, since z and x are unit vectors at right angles. The order of both cross
    // products keeps the basis a proper rotation, as quat_cast requires.
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < 1e-6f || toLength < 1e-6f) return Identity();
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    const float d = glm::dot(a, b);
    // Here both 1 + d and the cross product approach zero, so the general formula at the end would
    // normalise almost nothing.
    if (d < -1.0f + 1e-6f) {
        // Opposite: any axis square to `a` does; take the one nearest world up (a turn about up
        // for a level direction), or nearest right for a direction close to vertical.
        const glm::vec3 hint = std::fabs(a.y) < 0.9f ? Up : Right;
        const glm::vec3 axis = glm::normalize(hint - glm::dot(hint, a) * a);
        return glm::quat(0.0f, axis.x, axis.y, axis.z);
    }
    // Half-way quaternion: (1 + d, a x b) normalised is the rotation by the angle between them.
    const glm::vec3 c = glm::cross(a, b);
    // For directions 90 degrees apart, d is 0 and c has length 1, so w becomes about 0.707, the
    // cosine of half the angle.
    return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling: 0.707 gives 90 degrees.
    // Close to 1, acos magnifies rounding errors, so near-equal rotations report exactly 0.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}

glm::mat4 TRS(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    glm::mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns equals multiplying by a scale matrix on the right, so points are scaled
    // first, then rotated, then moved.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1.0f);
    return m;
}

} // namespace Engine::Math
