#include "platform/math/Quaternion.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace qv::platform {

namespace {

constexpr double Degree = std::numbers::pi / 180;

// Exact at right angles, so that half turns stay exact when they are composed.
std::pair<double, double> CosSin(double degrees) {
    const double angle = degrees - 360 * std::floor(degrees / 360);
    if (const double quarters = angle / 90; quarters == std::floor(quarters)) {
        constexpr std::pair<double, double> exact[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        return exact[static_cast<int>(quarters) % 4];
    }
    return {std::cos(angle * Degree), std::sin(angle * Degree)};
}

float ToDegrees(double radians) {
    return NormalizeAngle(static_cast<float>(radians / Degree));
}

// Where `q` takes the three axes, in double precision.
struct Axes {
    double X[3], Y[3], Z[3];
};

Axes AxesOf(const Quaternion& q) {
    const auto [w, x, y, z] = q;
    const double n = w * w + x * x + y * y + z * z;
    const double s = n > 0 ? 2 / n : 0;
    return {{1 - s * (y * y + z * z), s * (x * y + w * z), s * (x * z - w * y)},
            {s * (x * y - w * z), 1 - s * (x * x + z * z), s * (y * z + w * x)},
            {s * (x * z + w * y), s * (y * z - w * x), 1 - s * (x * x + y * y)}};
}

} // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    const auto [cx, sx] = CosSin(degrees.x / 2.0);
    const auto [cy, sy] = CosSin(degrees.y / 2.0);
    const auto [cz, sz] = CosSin(degrees.z / 2.0);
    return Quaternion{cy, 0, sy, 0} * Quaternion{cx, sx, 0, 0} * Quaternion{cz, 0, 0, sz};
}

// The turn is Ry(y) Rx(x) Rz(z), whose z axis is (sin y cos x, -sin x, cos y cos x) and whose x and y axes have the
// y parts (cos x sin z, cos x cos z).
Vector3 Quaternion::ToEuler() const {
    const Axes a = AxesOf(*this);
    const double tilt = std::hypot(a.Z[0], a.Z[2]);
    const float x = ToDegrees(std::atan2(-a.Z[1], tilt));
    if (tilt < 1e-9) // The z axis lies along y: only y - z (x at 90) or y + z (x at -90) counts.
        return {x, ToDegrees(std::atan2(-a.X[2], a.X[0])), 0};
    return {x, ToDegrees(std::atan2(a.Z[0], a.Z[2])), ToDegrees(std::atan2(a.X[1], a.Y[1]))};
}

Affine Quaternion::ToAffine() const {
    const Axes a = AxesOf(*this);
    const auto f = [](const double(&v)[3]) {
        return Vector3{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
    };
    return {.X = f(a.X), .Y = f(a.Y), .Z = f(a.Z)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

Quaternion Quaternion::Scaled(double t) const {
    const double sine = std::sqrt(x * x + y * y + z * z);
    if (sine == 0)
        return {};
    const double half = std::atan2(sine, w) * t;
    const double k = std::sin(half) / sine;
    return {std::cos(half), x * k, y * k, z * k};
}

} // namespace qv::platform
