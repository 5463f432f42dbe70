/*
 * Turns a set of rules into translated, coloured texts, one label for each rule.
 */
#include "menu/rooms/RuleLabels.h"

#include "platform/text/Localization.h"

#include <string>

namespace qv {

using namespace platform;

namespace {

// The term is the rule's key plus its state: "ace_marriage" switched on gives
// "Common/Rules/ace_marriage_1".
void Show(const Ref<Text>& label, const char* rule, bool on, bool isDefault, Color golden, Color white) {
    if (!label)
        return;
    label->SetText(Translate(std::string("Common/Rules/") + rule + (on ? "_1" : "_0")));
    label->SetColor(isDefault ? golden : white);
}

} // namespace

void RuleLabels::Draw(const GameRules& rules, Color golden, Color white) const {
    // The term knows only on and off, so a value such as 2 would otherwise be shown as the "_0"
    // text.
    if (rules.GoldenRound == 0 || rules.GoldenRound == 1)
        Show(GoldenRoundsValue, "golden_round", rules.GoldenRound == 1, rules.IsGoldenRoundDefault(), golden, white);
    Show(AceMarriageValue, "ace_marriage", rules.AceMarriage, rules.IsAceMarriageDefault(), golden, white);
    Show(AutoFallValue, "auto_fall_555", rules.AutoFall555, rules.IsAutoFall555Default(), golden, white);
    Show(BidsTypeValue, "bids_step_5", rules.BidsStep5, rules.IsBidsStep5Default(), golden, white);
    Show(Win1001Value, "win_1001", rules.Win1001, rules.IsWin1001Default(), golden, white);
}

} // namespace qv
