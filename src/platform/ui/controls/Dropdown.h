#pragma once

#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"

#include <string>
#include <vector>

namespace qv::platform {

// One of a few texts, picked from a list that a click opens.
class Dropdown : public Control {
public:
    // On every change, by the user or by code.
    Event<int> ValueChanged;

    Ref<Text> Caption;
    Ref<GameObject> List;     // On while the dropdown is open.
    Ref<Button> ItemTemplate; // Switched off, inside `List`, with a text under it; copied for each option.

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    // The index of the option; 0 when there are none.
    int Value() const { return _value; }
    void SetValue(int index);

    bool IsOpen() const;
    void Show();
    void Hide();

    std::string Describe() const override;

protected:
    void OnDisable() override { Hide(); }
    void OnPointerClick(const PointerEvent&) override;

private:
    void AddItem(int index);
    void KeepItemsOnScreen();

    std::vector<std::string> _options;
    std::vector<Ref<GameObject>> _items;
    int _value = 0;
    float _lift = 0; // How far the items were raised from their own place.
};

} // namespace qv::platform
