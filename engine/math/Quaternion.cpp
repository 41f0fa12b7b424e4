/*
 * Builds, blends and takes apart rotations held as unit quaternions. Degrees are turned into the
 * half angles that quaternions store, and input without a direction or a usable length falls back
 * to the identity. LookRotation builds three axes and converts them through FromAxes, while Slerp
 * and RotateTowards only choose the fraction for SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  // Models pose themselves with many turns of none about the unit axes, every frame: those skip the square root
  // and the sine.
  if (degrees == 0.0f) return Identity();
  Vector3 unit = axis.SqrMagnitude() == 1.0f ? axis : axis.Normalized();
  // Without a direction the result would be (0, 0, 0, cos(half)), which is not of unit length.
  if (unit.SqrMagnitude() == 0.0f) return Identity();
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  // The rightmost factor acts first, so the turn about z comes before x and y. EulerAngles relies
  // on this order.
  return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
         AngleAxis(zDegrees, Vector3::Forward());
}

namespace {

// Quaternion of the rotation matrix whose columns are the given orthonormal axes.
Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
  const float m00 = right.x;
  const float m01 = up.x;
  const float m02 = forward.x;
  const float m10 = right.y;
  const float m11 = up.y;
  const float m12 = forward.y;
  const float m20 = right.z;
  const float m21 = up.z;
  const float m22 = forward.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by s, four times the component it solves for, so the choice keeps s well
  // away from zero. A half turn about y has trace -1, which would give s = 0 here; the m11 branch
  // gets s = 4 and y = 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

}  // namespace

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f || !f.IsFinite()) return Identity();
  Vector3 r = Vector3::Cross(up, f);
  // A zero up vector ends here too, since its cross product is zero.
  if (r.SqrMagnitude() < 1e-10f) {
    // Forward is parallel to up: any right axis perpendicular to forward serves.
    r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), f);
  }
  r = r.Normalized();
  // Both factors are unit length and perpendicular, so this needs no normalizing.
  Vector3 u = Vector3::Cross(f, r);
  return FromAxes(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.Normalized();
  Vector3 b = to.Normalized();
  if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
  float cosine = Vector3::Dot(a, b);
  // For opposite directions the cross product and 1 + cosine both vanish, so a half turn about
  // some axis perpendicular to a is used; the second cross product serves when a lies along the
  // right axis.
  if (cosine < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 axis = Vector3::Cross(a, b);
  // This is the half-angle quaternion scaled by 2 * cos(half), so normalizing replaces the
  // trigonometry. At 90 degrees the axis part has length 1 and w is 1, and both become 0.707.
  return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {  // take the shorter arc
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  float wa = 0.0f;
  float wb = 0.0f;
  // Nearly equal rotations would divide by a sine close to zero; linear weights are close enough
  // there, and the final normalizing restores the length.
  if (cosine > 0.9995f) {
    wa = 1.0f - t;
    wb = t;
  } else {
    float angle = std::acos(std::min(cosine, 1.0f));
    float s = std::sin(angle);
    wa = std::sin((1.0f - t) * angle) / s;
    wb = std::sin(t * angle) / s;
  }
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The dot product is the cosine of half the angle, and its sign is dropped because q and -q are
  // the same rotation.
  float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  // Turns below about 0.16 degrees count as none, so RotateTowards jumps to its target from there.
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30 the fraction is 1/3. A negative limit turns away from
  // the target.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Normalized() const {
  float length = std::sqrt(x * x + y * y + z * z + w * w);
  if (length < 1e-12f || !std::isfinite(length)) return Identity();
  return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::EulerAngles() const {
  // Rotation matrix of q = Ry * Rx * Rz; read x from m12, then y and z from the rest.
  Quaternion q = Normalized();
  float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  // Rounding can push the value just past 1, where asin gives NaN.
  float sinX = std::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sinX);
  float ey = 0.0f;
  float ez = 0.0f;
  if (std::fabs(sinX) < 0.99999f) {
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: fold the whole turn about the vertical into y.
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  }
  // The arc functions also give negative angles; -90 becomes 270.
  return {Mathf::WrapDegrees(ex * Mathf::Rad2Deg), Mathf::WrapDegrees(ey * Mathf::Rad2Deg),
          Mathf::WrapDegrees(ez * Mathf::Rad2Deg)};
}

}  // namespace Engine
