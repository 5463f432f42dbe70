#pragma once

#include "core/settings/BotProfile.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace qv {

// A drop-down picker of the setup screen. It changes only its own label: the offline game picks its bots itself.
class PickBotDropDown : public platform::Component {
public:
    platform::Ref<platform::GameObject> Items;
    platform::Ref<platform::GameObject> Blackout;
    platform::Ref<platform::Text> CurrentTypeLabel;
    BotType CurrentBotType = BotType::easy;
    bool ShortGame = false;
    bool BotPicker = false;
    bool RulesPicker = false;
    bool GameTypePicker = false;

    void ShowItems();
    void HideItems();
    void PickBot(BotType botType);
    void PickShort(bool shortGame);
    void SetBotType();
    void SetShort();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override;
};

} // namespace qv
