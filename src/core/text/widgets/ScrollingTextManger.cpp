/*
 * Moves a text to the left and starts it over after one text width, with a copy at its right edge
 * to fill the gap. The copy is a child of the original, so moving the original moves both. Each
 * update makes sure of the copy, takes over a new text, places the line and then advances the
 * position.
 */
#include "core/text/widgets/ScrollingTextManger.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"

#include <cmath>

namespace qv {

using namespace platform;

namespace {

constexpr float UnitsPerSpeed = 20;

} // namespace

void ScrollingTextManger::Initiate() {
    if (m_cloneTextObject)
        return;
    GameObject& original = TextComponent->GetGameObject();
    GameObject& copy = original.Clone(&original);
    if (auto* secondTicker = copy.GetComponent<ScrollingTextManger>()) // It would copy the text again, without end.
        secondTicker->DestroyImmediate();

    RectTransform& rect = *copy.GetRectTransform();
    // The copy's top left corner sits on the original's top right corner.
    rect.AnchorMin = rect.AnchorMax = Align::TopRight;
    rect.Pivot = Align::TopLeft;
    rect.AnchoredPosition = {};
    rect.SetSize(original.GetRectTransform()->Size());
    rect.SetLocalScale(Vector3::All(1));

    m_cloneTextObject = copy.GetComponent<Text>();
    startPosition = original.GetRectTransform()->AnchoredPosition;
}

void ScrollingTextManger::Update() {
    Initiate();
    if (TextComponent->GetText() != m_text) {
        TextComponent->SetText(m_text);
        m_cloneTextObject->SetText(m_text);
        scrollPosition = 0;
    }
    TextComponent->GetRectTransform()->AnchoredPosition = {-scrollPosition, startPosition.y};

    scrollPosition += ScrollSpeed * UnitsPerSpeed * Service<Clock>().DeltaTime();
    // The remainder is kept so that the jump does not show: at width 300, position 304 becomes 4,
    // where the copy's start was. An empty width must not reach `fmod`, which would give NaN.
    if (const float width = TextSizer->Size().x; scrollPosition > width)
        scrollPosition = width > 0 ? std::fmod(scrollPosition, width) : 0;
}

} // namespace qv
