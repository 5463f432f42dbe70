/*
 * Opens and closes a list of choices and shows the current one on a label, either the bot type or
 * the length of the game. Item list and blackout are switched as a pair. A pick stores the value
 * first, then redraws the label from it, then closes the list.
 */
#include "menu/singleplayer/PickBotDropDown.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/text/Localization.h"

namespace qv {

using namespace platform;

void PickBotDropDown::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("ShowItems", &PickBotDropDown::ShowItems);
    methods.Add("HideItems", &PickBotDropDown::HideItems);
}

// Both setters write the same label, so with both flags set the game length is the text that
// stays; with neither, the label is left alone. Hiding last makes every activation begin with a
// closed list.
void PickBotDropDown::OnEnable() {
    if (BotPicker)
        SetBotType();
    if (GameTypePicker)
        SetShort();
    HideItems();
}

void PickBotDropDown::SetBotType() {
    if (CurrentTypeLabel)
        CurrentTypeLabel->SetText(Translate("Common/Bot/Type/" + std::string(EnumName(CurrentBotType))));
}

void PickBotDropDown::SetShort() {
    if (CurrentTypeLabel)
        CurrentTypeLabel->SetText(Translate(std::string("Common/GameType/") + (ShortGame ? "Short" : "Full")));
}

void PickBotDropDown::ShowItems() {
    if (Items)
        Items->SetActive(true);
    if (Blackout)
        Blackout->SetActive(true);
}

void PickBotDropDown::HideItems() {
    if (Items)
        Items->SetActive(false);
    if (Blackout)
        Blackout->SetActive(false);
}

void PickBotDropDown::PickBot(BotType botType) {
    CurrentBotType = botType;
    SetBotType();
    HideItems();
}

void PickBotDropDown::PickShort(bool shortGame) {
    // As the scene's items give it: the argument is negated.
    ShortGame = !shortGame;
    SetShort();
    HideItems();
}

} // namespace qv
