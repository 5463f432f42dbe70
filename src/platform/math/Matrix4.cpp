#include "platform/math/Matrix4.h"

namespace qv::platform {

Matrix4 Matrix4::From(const Affine& map) {
    return {{{{map.X.x, map.Y.x, map.Z.x, map.Origin.x},
              {map.X.y, map.Y.y, map.Z.y, map.Origin.y},
              {map.X.z, map.Y.z, map.Z.z, map.Origin.z},
              {0, 0, 0, 1}}}};
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float near, float far) {
    const Vector3 size{right - left, top - bottom, far - near};
    return From({.X = {2 / size.x, 0, 0},
                 .Y = {0, 2 / size.y, 0},
                 .Z = {0, 0, -2 / size.z},
                 .Origin = {-(right + left) / size.x, -(top + bottom) / size.y, -(far + near) / size.z}});
}

Vector3 Matrix4::MapPoint(Vector3 point) const {
    const auto row = [&](int i) { return point.Dot({Rows[i][0], Rows[i][1], Rows[i][2]}) + Rows[i][3]; };
    return Vector3{row(0), row(1), row(2)} / row(3);
}

Matrix4 Matrix4::operator*(const Matrix4& inner) const {
    Matrix4 product{{}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            for (int i = 0; i < 4; ++i)
                product.Rows[row][column] += Rows[row][i] * inner.Rows[i][column];
    return product;
}

} // namespace qv::platform
