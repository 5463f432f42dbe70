/*
 * Turns outlines into polygons with straight sides, whose direction tells areas from holes. A Path
 * collects points, and Polygon makes them run anticlockwise whatever order they came in.
 * Subtraction reverses the contours of the hole, and Placed keeps directions as they are. Contours
 * are collected side by side and never merged.
 */
#include "platform/raster/Shape.h"

#include <numbers>

namespace qv::platform {

namespace {

constexpr int CurveSteps = 16;
// A full circle gets 72 corners.
constexpr float DegreesPerArcStep = 5;
constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

Vector2 Direction(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

bool IsClockwise(const Shape::Contour& contour) {
    // Adds up twice the signed area, with y pointing up. The corners (0, 0), (1, 0), (0, 1) give
    // 1, so they run anticlockwise. The remainder below joins the last corner to the first.
    float area = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Vector2 a = contour[i];
        const Vector2 b = contour[(i + 1) % contour.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area < 0;
}

} // namespace

Path& Path::LineTo(Vector2 point) {
    _points.push_back(point);
    return *this;
}

Path& Path::CurveTo(Vector2 control1, Vector2 control2, Vector2 point) {
    // A copy, since LineTo grows the vector and may move its elements.
    const Vector2 start = _points.back();
    // A cubic Bézier curve. Step 0 is left out because the path already stands there, and the last
    // step lands on `point`.
    for (int step = 1; step <= CurveSteps; ++step) {
        const float t = static_cast<float>(step) / CurveSteps;
        const float u = 1 - t;
        LineTo(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + point * (t * t * t));
    }
    return *this;
}

Path& Path::Arc(Vector2 center, float radius, float from, float to) {
    // From 0 to 90 degrees takes 18 steps and adds 19 points, both ends included. With `to` below
    // `from` the arc runs clockwise.
    const int steps = std::max(1, static_cast<int>(std::abs(to - from) / DegreesPerArcStep));
    for (int step = 0; step <= steps; ++step)
        LineTo(center + Direction(Lerp(from, to, static_cast<float>(step) / steps)) * radius);
    return *this;
}

Path& Path::Mirror() {
    // Counts down from the old size, so the points being appended are not mirrored again. The path
    // (0, 2), (1, 0) gains (-1, 0), (0, 2).
    for (std::size_t i = _points.size(); i-- > 0;)
        LineTo({-_points[i].x, _points[i].y});
    return *this;
}

Shape Shape::Polygon(Contour corners) {
    // operator- relies on this direction when it reverses a hole.
    if (IsClockwise(corners))
        std::reverse(corners.begin(), corners.end());
    Shape shape;
    shape._contours.push_back(std::move(corners));
    return shape;
}

Shape Shape::Box(Rect rect, float cornerRadius) {
    // At most half the shorter side, so a 10 by 4 box asked for radius 5 gets 2. A negative radius
    // becomes 0, which Frame needs when its width exceeds the corner radius.
    const float radius = std::clamp(cornerRadius, 0.0f, std::abs(std::min(rect.width, rect.height)) / 2);
    const Rect centers = rect.Inset(radius);
    const Vector2 min = centers.Min();
    const Vector2 max = centers.Max();
    return Path({max.x + radius, max.y})
        .Arc(max, radius, 0, 90)
        .Arc({min.x, max.y}, radius, 90, 180)
        .Arc(min, radius, 180, 270)
        .Arc({max.x, min.y}, radius, 270, 360);
}

Shape Shape::Ellipse(Vector2 center, Vector2 radii) {
    Contour points;
    // Stops before 360, as a contour closes itself.
    for (float angle = 0; angle < 360; angle += DegreesPerArcStep)
        points.push_back(center + Direction(angle) * radii);
    return Polygon(std::move(points));
}

Shape Shape::Ring(Vector2 center, float outerRadius, float width) {
    return Circle(center, outerRadius) - Circle(center, outerRadius - width);
}

Shape Shape::Frame(Rect outer, float cornerRadius, float width) {
    // Taking the width off the corner radius keeps the band equally thick around the corners: 8
    // outside and width 3 give 5 inside.
    return Box(outer, cornerRadius) - Box(outer.Inset(width), cornerRadius - width);
}

Shape Shape::Star(Vector2 center, float outerRadius, float innerRadius, int tips) {
    Contour points;
    // Even corners are tips and odd ones lie between them. Five tips put a corner every 36
    // degrees, starting straight up at 90.
    for (int i = 0; i < tips * 2; ++i)
        points.push_back(center + Direction(90 + 180.0f * i / tips) * (i % 2 ? innerRadius : outerRadius));
    return Polygon(std::move(points));
}

Shape Shape::Line(const Contour& points, float width) {
    const float radius = width / 2;
    Shape line;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2 leg = points[i] - points[i - 1];
        // Points to the right of the leg. For a leg along x it is -90, so the arcs run from -90 to
        // 90 around the end and from 90 to 270 around the start.
        const float side = std::atan2(leg.y, leg.x) / RadiansPerDegree - 90;
        Path capsule(points[i] + Direction(side) * radius);
        capsule.Arc(points[i], radius, side, side + 180).Arc(points[i - 1], radius, side + 180, side + 360);
        // Already anticlockwise, so it can skip Polygon. The capsules of neighbouring legs overlap
        // at the joint, and fewer than two points give an empty shape.
        line._contours.push_back(capsule.Points());
    }
    return line;
}

Shape Shape::operator+(const Shape& other) const {
    Shape both = *this;
    both._contours.insert(both._contours.end(), other._contours.begin(), other._contours.end());
    return both;
}

Shape Shape::operator-(const Shape& hole) const {
    Shape rest = *this;
    // Reversal works both ways: a hole within the subtracted shape becomes an area again.
    for (const Contour& contour : hole._contours)
        rest._contours.emplace_back(contour.rbegin(), contour.rend());
    return rest;
}

Shape Shape::Placed(Vector2 position, float scale, float angle) const {
    // The image of the x axis; the y axis is the same vector turned by 90 degrees. This cannot
    // mirror, so holes stay holes. At angle 90 and scale 2, (1, 0) moves to `position` + (0, 2).
    const Vector2 x = Direction(angle) * scale;
    Shape placed = *this;
    for (Contour& contour : placed._contours)
        for (Vector2& point : contour)
            point = position + x * point.x + Vector2{-x.y, x.x} * point.y;
    return placed;
}

} // namespace qv::platform
