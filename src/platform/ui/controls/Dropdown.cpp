/*
 * Keeps an index into a list of texts and builds clickable items for them on each opening. A click
 * on an item closes the list and goes through `SetValue`, as code does, so the caption and the
 * event stay in step. `Show` also raises the items if they hang below the screen.
 */
#include "platform/ui/controls/Dropdown.h"

#include "platform/scene/Description.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/layout/Layouts.h"

#include <utility>

namespace qv::platform {

void Dropdown::SetOptions(std::vector<std::string> options) {
    Hide();
    _options = std::move(options);
    SetValue(_value);
}

void Dropdown::SetValue(int index) {
    // With no options the upper bound is -1, and the outer `max` makes the index 0.
    index = std::max(0, std::min<int>(index, std::ssize(_options) - 1));
    if (Caption)
        Caption->SetText(_options.empty() ? "" : _options[index]);
    if (std::exchange(_value, index) != index)
        ValueChanged.Raise(index);
}

bool Dropdown::IsOpen() const {
    return List && List->ActiveSelf();
}

void Dropdown::Show() {
    if (IsOpen() || !List || !ItemTemplate)
        return;
    // Old items go here and not in `Hide`, which an item's own click calls while its button is
    // still raising `Clicked`.
    for (GameObject* item : std::exchange(_items, {}))
        if (item)
            item->DestroyImmediate();
    for (int i = 0; i < std::ssize(_options); ++i)
        AddItem(i);
    List->SetActive(true);
    KeepItemsOnScreen();
}

void Dropdown::Hide() {
    if (List)
        List->SetActive(false);
}

std::string Dropdown::Describe() const {
    return Description(Control::Describe()).Add("value", _value);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsOpen())
        Hide();
    else if (IsUsable())
        Show();
}

void Dropdown::AddItem(int index) {
    const GameObject& pattern = ItemTemplate->GetGameObject();
    GameObject& item = pattern.Clone(pattern.Parent());
    item.SetName("Item " + std::to_string(index));
    item.SetActive(true);
    if (Text* label = item.GetComponentInChildren<Text>())
        label->SetText(_options[index]);
    item.GetComponent<Button>()->Clicked.Wire(this, [index](Dropdown& self) {
        self.Hide();
        self.SetValue(index);
    });
    _items.push_back(item);
}

void Dropdown::KeepItemsOnScreen() {
    RectTransform* items = ItemTemplate->GetGameObject().Parent()->GetRectTransform();
    Layouts::Rebuild(*List);
    // Undoes the last lift before measuring. Bounds that begin at -60 and are 400 pixels high, for
    // 200 units, give a lift of 30.
    items->AnchoredPosition.y -= _lift;
    const Rect pixels = ScreenSpace::Bounds(*items);
    _lift = pixels.y < 0 && pixels.height > 0 ? -pixels.y * items->Size().y / pixels.height : 0;
    items->AnchoredPosition.y += _lift;
}

} // namespace qv::platform
