#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace qv::platform {

// A row or a column. Where it controls a size, children get their least size first, then their preferred one as far
// as there is room, then their flexible share of the rest; elsewhere they keep their own size.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ControlWidth = false;
    bool ControlHeight = false;

    // Every child counts as flexible. One whose size is not controlled is aligned within its share.
    bool ExpandWidth = false;
    bool ExpandHeight = false;

    LayoutRequest Measure(Axis axis) const override;
    void NoteInputs(LayoutInputs& inputs) const override;

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

    void ArrangeChildren(Axis axis) override;

private:
    struct Member {
        RectTransform* Rect;
        LayoutRequest Request;
    };

    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? ControlWidth : ControlHeight; }
    std::vector<Member> MeasureMembers(Axis axis) const;
    LayoutRequest Sum(const std::vector<Member>& members, Axis axis) const;
    void ArrangeAlong(const std::vector<Member>& members, Axis axis) const;
    void ArrangeAcross(const std::vector<Member>& members, Axis axis) const;
    void PlaceInSlot(const Member& member, Axis axis, float offset, float slot) const;

    Axis _direction;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

} // namespace qv::platform
