#pragma once

#include "core/screen/TextSizer.h"
#include "platform/scene/RectTransform.h"

#include <string>

namespace qv {

// A ticker: a line that runs to the left without end, with a copy of itself close behind.
class ScrollingTextManger : public platform::Component {
public:
    platform::Ref<platform::Text> TextComponent;
    platform::Ref<qv::TextSizer> TextSizer; // Of that text.
    float ScrollSpeed = 10;                 // 200 units a second.

    // Shows from the next update on. A different text starts from the beginning.
    void SetText(std::string text) { m_text = std::move(text); }

    // Makes the copy; once. The first update does it too.
    void Initiate();

private:
    void Update() override;

    std::string m_text = "text text text";
    platform::Ref<platform::Text> m_cloneTextObject;
    float scrollPosition = 0;
    platform::Vector2 startPosition;
};

} // namespace qv
