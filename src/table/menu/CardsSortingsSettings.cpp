/*
 * Shows and flips two stored preferences for the hand, the suit order and the grouping. A click
 * first stores the new value, then updates its control, then has the table, if there is one,
 * redraw the hand.
 */
#include "table/menu/CardsSortingsSettings.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/text/Localization.h"
#include "table/Quorvane.h"

namespace qv {

namespace {

// These are the values kept in the preferences, so changing them would alter the meaning of orders
// already stored.
constexpr int BySuit = 1;
constexpr int BySuitInverted = 0;

UserPreferenceManager& Preferences() {
    return *Managers::Instance()->Preferences();
}

} // namespace

void CardsSortingsSettings::Start() {
    UpdateSortingValue();
    if (GroupsToggle)
        GroupsToggle->SetIsOn(Preferences().CardsSortingGroups());
}

void CardsSortingsSettings::OnEnable() {
    platform::Service<platform::Localization>().LanguageChanged.Subscribe(this,
                                                                          &CardsSortingsSettings::UpdateSortingValue);
}

void CardsSortingsSettings::OnDisable() {
    platform::Service<platform::Localization>().LanguageChanged.Unsubscribe(this);
}

void CardsSortingsSettings::UpdateSortingValue() {
    // Any stored value but 1 gets the inverted label, which matches how the click reads it.
    if (SortingValue)
        SortingValue->SetText(platform::Translate(
            Preferences().CardsSorting() == BySuit ? "Common/Enum/HandSort/BySuit" : "Common/Enum/HandSort/BySuitInv"));
}

void CardsSortingsSettings::ClickSwitchSorting() {
    UserPreferenceManager& preferences = Preferences();
    // From 1 this goes to 0; from 0, or any unexpected value, it goes to 1.
    preferences.SetCardsSorting(preferences.CardsSorting() == BySuit ? BySuitInverted : BySuit);
    UpdateSortingValue();
    if (Quorvane* table = Quorvane::Instance) {
        // The cards are sorted before the hand is rebuilt, so that the new layout follows the new
        // order.
        table->ResortMainHand();
        table->RebulidMainHand();
    }
}

void CardsSortingsSettings::ClickSwitchGroups() {
    UserPreferenceManager& preferences = Preferences();
    const bool grouped = !preferences.CardsSortingGroups();
    preferences.SetCardsSortingGroups(grouped);
    if (GroupsToggle)
        GroupsToggle->SetIsOn(grouped);
    // Grouping leaves the order of the cards alone, so no sorting is needed.
    if (Quorvane* table = Quorvane::Instance)
        table->RebulidMainHand();
}

} // namespace qv
