/*
 * Arranges children in a row or column and measures the room they need. Both jobs start from
 * `MeasureMembers` and `Sum`, so what is asked for matches what is handed out. Along the
 * direction, requests add up and children share the room; across it, the largest request counts
 * and each child is sized alone. Both ways end in `PlaceInSlot`, which separates a child's slot
 * from its size.
 */
#include "platform/ui/layout/LinearLayoutGroup.h"

#include "platform/ui/layout/Layouts.h"

namespace qv::platform {

LayoutRequest LinearLayoutGroup::Measure(Axis axis) const {
    const LayoutRequest sum = Sum(MeasureMembers(axis), axis);
    const float padding = Padding.Total()[axis];
    // Flexible is a weight, not a length, so padding is not added to it.
    return {sum.Min + padding, sum.Preferred + padding, sum.Flexible};
}

void LinearLayoutGroup::NoteInputs(LayoutInputs& inputs) const {
    LayoutGroup::NoteInputs(inputs);
    inputs.Add(Spacing);
    inputs.AddWord(ControlWidth | ControlHeight << 1 | ExpandWidth << 2 | ExpandHeight << 3);
}

void LinearLayoutGroup::ArrangeChildren(Axis axis) {
    const auto members = MeasureMembers(axis);
    axis == _direction ? ArrangeAlong(members, axis) : ArrangeAcross(members, axis);
}

std::vector<LinearLayoutGroup::Member> LinearLayoutGroup::MeasureMembers(Axis axis) const {
    std::vector<Member> members;
    for (RectTransform* child : Members()) {
        const float own = child->Size()[axis];
        // A child whose size is not controlled has its current size as both minimum and preferred,
        // so its base slot does not shrink.
        auto request = Controls(axis) ? Layouts::Measure(child->GetGameObject(), axis) : LayoutRequest{own, own, 0};
        if (axis == Axis::Horizontal ? ExpandWidth : ExpandHeight)
            request.Flexible = std::max(request.Flexible, 1.0f);
        members.push_back({child, request});
    }
    return members;
}

LayoutRequest LinearLayoutGroup::Sum(const std::vector<Member>& members, Axis axis) const {
    const bool along = axis == _direction;
    // Three members with spacing 10 have gaps of 20. The check for empty keeps the unsigned
    // `size() - 1` from wrapping around.
    const float gaps = along && !members.empty() ? Spacing * static_cast<float>(members.size() - 1) : 0;
    const auto join = [along](float total, float one) { return along ? total + one : std::max(total, one); };
    LayoutRequest sum{gaps, gaps, 0};
    for (const auto& [child, one] : members)
        sum = {join(sum.Min, one.Min), join(sum.Preferred, one.Preferred), join(sum.Flexible, one.Flexible)};
    return sum;
}

void LinearLayoutGroup::ArrangeAlong(const std::vector<Member>& members, Axis axis) const {
    const LayoutRequest sum = Sum(members, axis);
    const float room = Room(axis);
    // With minimum 100, preferred 200 and room 150 this is 0.5, and each child gets half of its
    // own way to preferred. Equal sums would divide by zero, hence the 0.
    const float towardsPreferred = sum.Preferred > sum.Min ? Clamp01((room - sum.Min) / (sum.Preferred - sum.Min)) : 0;
    const float surplus = room - Lerp(sum.Min, sum.Preferred, towardsPreferred);
    const bool shared = surplus > 0 && sum.Flexible > 0;

    // Surplus is negative when even the minimums do not fit: room 80 for 100 gives -20, and
    // centred children start at -10.
    float offset = shared ? 0 : surplus * Lead(axis);
    for (const Member& member : members) {
        const auto [min, preferred, flexible] = member.Request;
        // A surplus of 60 over weights 1 and 2 adds 20 and 40.
        const float slot = Lerp(min, preferred, towardsPreferred) + (shared ? surplus * flexible / sum.Flexible : 0);
        PlaceInSlot(member, axis, offset, slot);
        offset += slot + Spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(const std::vector<Member>& members, Axis axis) const {
    const float room = Room(axis);
    for (const Member& member : members) {
        const auto [min, preferred, flexible] = member.Request;
        // The minimum wins over the room: minimum 120, preferred 150 and room 100 give 120, which
        // overflows.
        const float slot = std::max(min, flexible > 0 ? room : std::min(room, preferred));
        PlaceInSlot(member, axis, (room - slot) * Lead(axis), slot);
    }
}

void LinearLayoutGroup::PlaceInSlot(const Member& member, Axis axis, float offset, float slot) const {
    // An uncontrolled child of 40 in a slot of 100 keeps its 40 and, when centred, starts 30 into
    // the slot.
    const float size = Controls(axis) ? slot : member.Request.Preferred;
    Place(*member.Rect, axis, offset + (slot - size) * Lead(axis), size);
}

} // namespace qv::platform
