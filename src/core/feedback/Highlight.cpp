/*
 * Moves an alpha towards its maximum or 0 on each update and writes it to the picture only when it
 * changed.
 */
#include "core/feedback/Highlight.h"

#include "platform/Engine.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

constexpr float InvisibleAlpha = 0.01f;

} // namespace

void Highlight::SetActive(bool active) {
    // Only activation enables the picture; deactivation leaves it enabled so that the fade-out can
    // be seen.
    if (active)
        Target().SetEnabled(true);
    IsActive = active;
}

void Highlight::SetDefaultState() {
    Target().SetEnabled(false);
    Target().SetAlpha(0);
    IsActive = false;
    _lastHighlightAlpha = 0;
}

void Highlight::Update() {
    const float step = Speed * Service<Clock>().DeltaTime();
    // At speed 3 a frame of 0.02 seconds adds 0.06, so 0.4 is reached in seven frames.
    _highlightAlpha = std::max(0.0f, std::min(_highlightAlpha + (IsActive ? step : -step), MaxAplha));
    if (_highlightAlpha != _lastHighlightAlpha) {
        Target().SetAlpha(_highlightAlpha);
        _lastHighlightAlpha = _highlightAlpha;
    } else if (_highlightAlpha <= InvisibleAlpha) {
        Target().SetEnabled(false);
    }
}

} // namespace qv
