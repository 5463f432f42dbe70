#pragma once

#include "platform/raster/Shape.h"

#include <functional>
#include <span>

namespace qv::platform {

// How much of each pixel is covered, from 0 to 1, along one row starting at column `x`.
using CoverageRow = std::function<void(int x, int y, std::span<const float> coverage)>;

// Reports the rows that `shape` touches in a grid of `width` x `height` pixels.
void ScanCoverage(const Shape& shape, int width, int height, const CoverageRow& report);

} // namespace qv::platform
