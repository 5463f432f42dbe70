/*
 * Each frame compares the text, its font and the rectangle with what the last fit left behind.
 * Only a difference or a forced refresh makes it measure the text again and write the controlled
 * axes.
 */
#include "core/screen/TextSizer.h"

#include "platform/scene/RectTransform.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

constexpr float SameSizeSquared = 1e-10f;

// The lower limit wins when the two cross.
float Limit(float value, float min, float max) {
    // With a minimum of 50 and a maximum of 30, a value of 40 becomes 30 and then 50.
    return std::max(min, std::min(value, max));
}

} // namespace

void TextSizer::Update() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !text || IsUpToDate())
        return;
    lastText = text->GetText();
    lastFont = text->FontName;

    const Vector2 preferred = text->PreferredSize(MaxX());
    if (Controls(Mode::Horizontal))
        rect->SetWidth(Limit(preferred.x, MinX(), MaxX()) + padding.x);
    if (Controls(Mode::Vertical))
        rect->SetHeight(Limit(preferred.y, MinY(), MaxY()) + padding.y);
    forceRefresh = false;
    // Read back after the writes, so the fit's own resizing does not count as a change in the next
    // frame.
    lastSize = rect->Size();
}

Vector2 TextSizer::RectSize() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->Size() : Vector2{};
}

bool TextSizer::IsUpToDate() const {
    return !forceRefresh && text->FontName == lastFont && text->GetText() == lastText &&
           (RectSize() - lastSize).SqrMagnitude() < SameSizeSquared;
}

} // namespace qv
