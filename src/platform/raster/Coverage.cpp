/*
 * Measures how much of each pixel a shape covers by running eight scan lines through every row.
 * ScanCoverage moves edges into an active list as the rows reach them. RowSum finds where a line
 * enters and leaves the shape and stores only the changes in coverage, which Flush adds up and
 * reports. One RowSum serves all rows, so a row must be flushed before lines of the next are
 * added.
 */
#include "platform/raster/Coverage.h"

#include <limits>

namespace qv::platform {

namespace {

constexpr int LinesPerRow = 8;

// `Low` has the smaller y. `Winding` keeps the direction of the contour: -1 where its y grows, 1
// where it falls.
struct Edge {
    Vector2 Low;
    Vector2 High;
    int Winding = 0;
};

struct Crossing {
    float x = 0;
    int Winding = 0;
};

std::vector<Edge> EdgesOf(const Shape& shape) {
    std::vector<Edge> edges;
    for (const Shape::Contour& contour : shape.Contours()) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Vector2 from = contour[i];
            const Vector2 to = contour[(i + 1) % contour.size()];
            if (from.y != to.y)
                edges.push_back(from.y < to.y ? Edge{from, to, -1} : Edge{to, from, 1});
        }
    }
    return edges;
}

// Sums the covered stretches of the scan lines through one row of pixels.
class RowSum {
public:
    // Two columns more than the grid, because a crossing clamped to x = `width` writes to the
    // columns `width` and `width + 1`.
    explicit RowSum(int width) : _width(width), _steps(width + 2) {}

    void AddLine(const std::vector<Edge>& edges, float y) {
        _crossings.clear();
        // The `High` end does not count, so a line through a point where one edge ends and the
        // next goes on crosses once, not twice.
        for (const Edge& edge : edges)
            if (edge.Low.y <= y && y < edge.High.y)
                _crossings.push_back(
                    {Lerp(edge.Low.x, edge.High.x, (y - edge.Low.y) / (edge.High.y - edge.Low.y)), edge.Winding});
        std::sort(_crossings.begin(), _crossings.end(), [](Crossing a, Crossing b) { return a.x < b.x; });

        int winding = 0;
        for (const Crossing& crossing : _crossings) {
            // Inside means a winding above 0. Overlapping contours of one direction therefore
            // merge, while an inner one of the opposite direction cuts a hole.
            const bool wasInside = winding > 0;
            winding += crossing.Winding;
            if (wasInside != (winding > 0))
                AddStep(crossing.x, (wasInside ? -1.0f : 1.0f) / LinesPerRow);
        }
    }

    void Flush(int y, const CoverageRow& report) {
        if (_first > _last)
            return;
        for (int x = _first + 1; x <= _last; ++x)
            _steps[x] += _steps[x - 1];
        report(_first, y, std::span(_steps).subspan(_first, std::min(_last + 1, _width) - _first));
        // AddStep also writes the column after `_last`, so clearing must include it or the next
        // row would start with leftovers.
        std::fill(_steps.begin() + _first, _steps.begin() + _last + 2, 0.0f);
        _first = std::numeric_limits<int>::max();
        _last = 0;
    }

private:
    // Splits a step between two columns so that the running sum gives the partly covered pixel its
    // share. At x = 2.25 a height of 0.125 puts 0.09375 into column 2 and 0.03125 into column 3,
    // so the sum is the full 0.125 from column 3 on.
    void AddStep(float x, float height) {
        x = std::clamp(x, 0.0f, static_cast<float>(_width));
        const int column = static_cast<int>(x);
        _steps[column] += height * (column + 1 - x);
        _steps[column + 1] += height * (x - column);
        _first = std::min(_first, column);
        _last = std::max(_last, column);
    }

    int _width;
    std::vector<float> _steps;
    std::vector<Crossing> _crossings;
    int _first = std::numeric_limits<int>::max();
    int _last = 0;
};

} // namespace

void ScanCoverage(const Shape& shape, int width, int height, const CoverageRow& report) {
    std::vector<Edge> waiting = EdgesOf(shape);
    // Sorted downwards, so the edge that begins first is at the back, where it is cheap to remove.
    std::sort(waiting.begin(), waiting.end(), [](const Edge& a, const Edge& b) { return a.Low.y > b.Low.y; });

    std::vector<Edge> active;
    RowSum row(width);
    for (int y = 0; y < height; ++y) {
        for (; !waiting.empty() && waiting.back().Low.y < y + 1; waiting.pop_back())
            active.push_back(waiting.back());
        std::erase_if(active, [y](const Edge& edge) { return edge.High.y <= y; });
        for (int line = 0; line < LinesPerRow && !active.empty(); ++line)
            row.AddLine(active, y + (line + 0.5f) / LinesPerRow);
        row.Flush(y, report);
    }
}

} // namespace qv::platform
