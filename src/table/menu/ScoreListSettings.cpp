/*
 * Steps the stored score-list style through three values and shows its translated name. A click
 * saves the next style, then redraws the label and reloads the list, if there is one.
 */
#include "table/menu/ScoreListSettings.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/text/Localization.h"

#include <array>

namespace qv {

namespace {

// Indexed by the stored style, so reordering the terms would mislabel saved values.
constexpr std::array<const char*, 3> Terms{"Common/Enum/ScoreList/Simple", "Common/Enum/ScoreList/Standard",
                                           "Common/Enum/ScoreList/Alt"};

} // namespace

// From style 2 the sum is 3 and wraps to 0; a stored -3 gives -2, which becomes 1.
void ScoreListSettings::ClickSwitch() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // Stays in 0 to 2 also for a negative stored value.
    preferences.SetScoreListType(((preferences.ScoreListType() + 1) % 3 + 3) % 3);
    UpdateValue();
}

void ScoreListSettings::UpdateValue() {
    DrawValue();
    if (ScoreListControl)
        ScoreListControl->Reload();
}

void ScoreListSettings::OnEnable() {
    // Bound to DrawValue, not UpdateValue: a new language changes the label but needs no reload of
    // the list.
    platform::Service<platform::Localization>().LanguageChanged.Subscribe(this, &ScoreListSettings::DrawValue);
    UpdateValue();
}

void ScoreListSettings::OnDisable() {
    platform::Service<platform::Localization>().LanguageChanged.Unsubscribe(this);
}

void ScoreListSettings::DrawValue() {
    const int style = Managers::Instance()->Preferences()->ScoreListType();
    if (ListValue && style >= 0 && style < static_cast<int>(Terms.size()))
        ListValue->SetText(platform::Translate(Terms[style]));
}

} // namespace qv
