#pragma once

#include "core/selection/dropdown/GameDropdownItem.h"
#include "platform/base/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace qv {

// A dropdown of fixed items with int values, whose list grows out of the closed field.
class GameDropdown : public platform::Component {
public:
    using DropdownEvent = platform::Event<int>;

    // What the values mean, and so how the label reads. A rules dropdown leaves its label to its owner.
    enum class PickType { bot, rules, gameType, bet, languge };

    // On every pick by the user, also of the selected item; not on `SetValue`.
    DropdownEvent OnValueChanged;

    int Value = 1;
    PickType PickTypeValue = PickType::bot;
    platform::Ref<platform::Text> CurrentTypeLabel;
    std::vector<platform::Ref<GameDropdownItem>> Items;

    platform::Ref<platform::GameObject> ItemsGO; // On while the list is open.
    platform::Ref<platform::CanvasGroup> ItemsGroup;
    platform::Ref<platform::Image> Blackout;

    // An empty frame goes from the start to the end while the list fades in. All three share a parent.
    platform::Ref<platform::RectTransform> StartRect;
    platform::Ref<platform::RectTransform> EndRect;
    platform::Ref<platform::RectTransform> FakeRect;
    platform::Ref<platform::Image> FakeImage;
    float FrameTime = 1.0f / 60;
    float TimeScale = 1; // More is slower.

    // Both close the list.
    void SetValue(int value);
    void PickValue(int value);

    // Only the items below `maxValue` can be chosen.
    void ShowItems(int maxValue);
    void ShowItems();
    void HideItems();

    std::string Describe() const override;

private:
    void Awake() override;
    void UpdateLabel();
    void ResetToClosedFrame();

    platform::Sequence _sequence;
};

} // namespace qv
