#pragma once

#include "platform/math/Rect.h"

#include <vector>

namespace qv::platform {

// A line of straight and curved legs.
class Path {
public:
    explicit Path(Vector2 start) : _points{start} {}

    Path& LineTo(Vector2 point);
    Path& CurveTo(Vector2 control1, Vector2 control2, Vector2 point);

    // Goes to the arc's start and follows it. Degrees, anticlockwise from the x axis.
    Path& Arc(Vector2 center, float radius, float from, float to);

    // Comes back to the start along the mirror image of the path so far in the y axis.
    Path& Mirror();

    const std::vector<Vector2>& Points() const { return _points; }

private:
    std::vector<Vector2> _points;
};

// An area for a `Painter` to fill.
class Shape {
public:
    using Contour = std::vector<Vector2>;

    Shape() = default;
    Shape(const Path& outline) : Shape(Polygon(outline.Points())) {}

    static Shape Polygon(Contour corners);
    static Shape Box(Rect rect, float cornerRadius = 0);
    static Shape Circle(Vector2 center, float radius) { return Ellipse(center, {radius, radius}); }
    static Shape Ellipse(Vector2 center, Vector2 radii);
    static Shape Ring(Vector2 center, float outerRadius, float width);
    static Shape Frame(Rect outer, float cornerRadius, float width);

    // One tip points up.
    static Shape Star(Vector2 center, float outerRadius, float innerRadius, int tips = 5);

    // A line through the points, with round joints and ends.
    static Shape Line(const Contour& points, float width);

    Shape operator+(const Shape& other) const;

    // Cuts a hole, which should not lie where two parts of this shape overlap.
    Shape operator-(const Shape& hole) const;

    // Scaled and turned (degrees) about the origin, then moved to `position`.
    Shape Placed(Vector2 position, float scale = 1, float angle = 0) const;

    // Areas run anticlockwise, holes clockwise.
    const std::vector<Contour>& Contours() const { return _contours; }

private:
    std::vector<Contour> _contours;
};

} // namespace qv::platform
