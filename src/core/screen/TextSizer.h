#pragma once

#include "platform/ui/Text.h"

#include <string>

namespace qv {

// Sizes its rectangle to a text whenever the text, its font or the rectangle has changed.
class TextSizer : public platform::Component {
public:
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    platform::Ref<platform::Text> text;
    platform::Vector2 padding; // Added after the limits are applied.
    platform::Vector2 maxSize{1000, platform::Text::Unlimited};
    platform::Vector2 minSize;
    Mode controlAxes = Mode::Both;

    // The rectangle's size after the last fit; before the first, its size now.
    platform::Vector2 Size() const { return lastSize.x != 0 ? lastSize : RectSize(); }

    // Fits again in the next frame even if nothing has changed.
    void Refresh() { forceRefresh = true; }

protected:
    // On an axis that is not controlled, both limits are the room the rectangle leaves.
    virtual float MinX() const { return Controls(Mode::Horizontal) ? minSize.x : Room().x; }
    virtual float MinY() const { return Controls(Mode::Vertical) ? minSize.y : Room().y; }
    virtual float MaxX() const { return Controls(Mode::Horizontal) ? maxSize.x : Room().x; }
    virtual float MaxY() const { return Controls(Mode::Vertical) ? maxSize.y : Room().y; }

    void Update() override;

private:
    bool Controls(Mode axis) const { return (static_cast<int>(controlAxes) & static_cast<int>(axis)) != 0; }
    platform::Vector2 RectSize() const;
    platform::Vector2 Room() const { return RectSize() - padding; }
    bool IsUpToDate() const;

    std::string lastText;
    std::string lastFont;
    platform::Vector2 lastSize;
    bool forceRefresh = false;
};

} // namespace qv
