#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace qv {

// A number with a list that is simply switched on and off; the list's buttons call `SetValue`.
class IntDropDown : public platform::Component {
public:
    platform::Ref<platform::GameObject> ScrollList;
    platform::Ref<platform::Text> ValueLabel;
    int InitValue = 100;

    int Value() const { return _value; }

    // Both store and show the value; `SetValue` also closes the list.
    void AssignValue(int value);
    void SetValue(int value);

    void ShowScroll() { ScrollList->SetActive(true); }
    void HideScroll() { ScrollList->SetActive(false); }

private:
    void Start() override { SetValue(InitValue); }

    int _value = 0;
};

} // namespace qv
