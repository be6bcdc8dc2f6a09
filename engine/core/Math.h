#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

// Vector and rotation helpers in the engine's convention: y up, +z forward, +x right; rotations in
// degrees where a caller sees them. Euler angles apply roll (z), then pitch (x), then yaw (y).
namespace Engine::Math {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

inline const glm::vec3 Up{0, 1, 0};
inline const glm::vec3 Right{1, 0, 0};
inline const glm::vec3 Forward{0, 0, 1};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Clamp01(t); }

// Float equality within a relative tolerance (and a tiny absolute one near zero).
bool Approximately(float a, float b);
// Vectors count as equal when they are closer than 1e-5.
bool ApproxEqual(const glm::vec3& a, const glm::vec3& b);
// Rotations count as equal when they differ by (almost) nothing.
bool ApproxEqual(const glm::quat& a, const glm::quat& b);

float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
// Shortest signed difference between two angles in degrees, in -180..180.
float DeltaAngle(float current, float target);
// Spherical interpolation of vectors: the direction rotates, the length interpolates linearly.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);
// Angle between two vectors in degrees (0..180).
float Angle(const glm::vec3& from, const glm::vec3& to);

glm::quat Identity();
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
glm::quat Euler(const glm::vec3& degrees);
inline glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
// Euler angles in degrees, each in 0..360, such that Euler(ToEuler(q)) == q.
glm::vec3 ToEuler(const glm::quat& q);
// Rotation that turns +z to `forward` with +y as close to `up` as possible.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = Up);
// Shortest rotation that turns the direction of `from` onto the direction of `to` (lengths do not
// matter). Opposite directions turn half a turn about an axis square to `from`; a zero vector
// gives the identity.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
// Angle between two rotations in degrees.
float Angle(const glm::quat& a, const glm::quat& b);

glm::mat4 TRS(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

} // namespace Engine::Math
