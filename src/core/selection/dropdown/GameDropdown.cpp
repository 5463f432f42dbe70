/*
 * Keeps the chosen value, shows it in the field's label and opens the list with an animation. A
 * click on an item comes back through the handler set in `Awake`, goes to `PickValue`, and from
 * there to `SetValue`, which updates label and items and closes the list, and then to the
 * listeners. One sequence drives the opening, and both opening and closing kill it first.
 */
#include "core/selection/dropdown/GameDropdown.h"

#include "core/settings/BotProfile.h"
#include "platform/scene/Description.h"
#include "platform/text/Localization.h"
#include "platform/tween/WidgetTweens.h"

#include <array>

namespace qv {

using namespace platform;

namespace {

constexpr float BlackoutAlpha = 0.33f;

// In frames of `FrameTime`.
constexpr float FadeFrames = 5;
constexpr float GrowFrames = 7;
// The items start to fade in at frame 4 and take 3, so they are fully visible at frame 7, just
// when the growing frame is switched off.
constexpr float ItemsDelayFrames = 4;
constexpr float ItemsFadeFrames = 3;

// A value without an enum name puts its number into the term instead: 42 would look up
// "Common/Bot/Type/42".
std::string BotLabel(int value) {
    const std::string_view name = EnumName(static_cast<BotType>(value));
    return Translate("Common/Bot/Type/" + (name.empty() ? std::to_string(value) : std::string(name)));
}

std::string LanguageLabel(int value) {
    constexpr std::array codes{"RU", "EN", "KA"};
    return value >= 0 && value < std::ssize(codes) ? codes[value] : "";
}

} // namespace

void GameDropdown::SetValue(int value) {
    Value = value;
    UpdateLabel();
    for (GameDropdownItem* item : Items)
        item->SetSelected(item->Value == value);
    HideItems();
}

void GameDropdown::PickValue(int value) {
    SetValue(value);
    // Raised last, so listeners find the new value stored and the list closed, and may open it
    // again.
    OnValueChanged.Raise(value);
}

void GameDropdown::ShowItems(int maxValue) {
    // With a limit of 3, the item with value 2 can be chosen and the one with 3 cannot. The states
    // stay on the items, so a later call without a limit still shows them.
    for (GameDropdownItem* item : Items)
        item->SetState(item->Value < maxValue);
    ShowItems();
}

void GameDropdown::ShowItems() {
    _sequence.Kill();
    ItemsGO->SetActive(true);
    ResetToClosedFrame();

    const float frame = FrameTime * TimeScale;
    // At the default speed the growth takes 7 / 60, about 0.12 seconds.
    const float grow = GrowFrames * frame;
    _sequence = Sequence::Create(this);
    // Anchors are moved along with position and size, because the latter two are relative to them
    // and the start and end may be anchored differently.
    for (const Tween& leg :
         {tween::AnchoredPosition(FakeRect, EndRect->AnchoredPosition, grow),
          tween::AnchorMin(FakeRect, EndRect->AnchorMin, grow), tween::AnchorMax(FakeRect, EndRect->AnchorMax, grow),
          tween::SizeDelta(FakeRect, EndRect->SizeDelta, grow)})
        _sequence.Insert(0, leg.SetEase(Ease::InOutCubic));
    _sequence.Insert(0, tween::Fade(Blackout, BlackoutAlpha, FadeFrames * frame))
        .Insert(0, tween::Fade(FakeImage, 1, FadeFrames * frame))
        .Insert(ItemsDelayFrames * frame, tween::Fade(ItemsGroup, 1, ItemsFadeFrames * frame))
        .InsertCallback(grow, [this] { FakeRect->GetGameObject().SetActive(false); });
}

void GameDropdown::HideItems() {
    // Closing halfway through the opening must also stop its fades and its callback.
    _sequence.Kill();
    ItemsGO->SetActive(false);
}

std::string GameDropdown::Describe() const {
    return Description().Add("value", Value);
}

void GameDropdown::Awake() {
    // The handler holds a checked reference, so a click that comes after the dropdown is gone does
    // nothing.
    for (GameDropdownItem* item : Items)
        item->Init([self = Ref(this)](int value) {
            if (self)
                self->PickValue(value);
        });
    // Brings label, fonts and list in line with the preset value without raising the event.
    SetValue(Value);
}

void GameDropdown::UpdateLabel() {
    switch (PickTypeValue) {
    case PickType::bot:
        return CurrentTypeLabel->SetText(BotLabel(Value));
    case PickType::gameType:
        return CurrentTypeLabel->SetText(Translate(Value != 0 ? "Common/GameType/Full" : "Common/GameType/Short"));
    case PickType::bet:
        return CurrentTypeLabel->SetText(std::to_string(Value));
    case PickType::languge:
        return CurrentTypeLabel->SetText(LanguageLabel(Value));
    case PickType::rules:
        return;
    }
}

// Undoes what the last opening left behind: the frame at its end position and switched off, and
// everything faded in.
void GameDropdown::ResetToClosedFrame() {
    Blackout->SetAlpha(0);
    FakeImage->SetAlpha(0);
    ItemsGroup->SetAlpha(0);
    FakeRect->GetGameObject().SetActive(true);
    FakeRect->AnchorMin = StartRect->AnchorMin;
    FakeRect->AnchorMax = StartRect->AnchorMax;
    FakeRect->AnchoredPosition = StartRect->AnchoredPosition;
    FakeRect->SizeDelta = StartRect->SizeDelta;
}

} // namespace qv
