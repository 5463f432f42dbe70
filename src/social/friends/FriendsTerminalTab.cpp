/*
 * Shows a logged-in user's friends page as a console greeting. Opening the tab runs UpdateContent,
 * which picks the content from the feature switch and the cached friends list, and writes the text
 * only when there are friends to show. The text itself comes from TerminalText, which takes the
 * time, user and version as arguments and only the culture from a service.
 */
#include "social/friends/FriendsTerminalTab.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/settings/GameSettings.h"
#include "menu/tops/TopRowParts.h"
#include "platform/Engine.h"
#include "platform/text/Localization.h"
#include "social/FriendsManager.h"

namespace qv {

using namespace platform;
using TopRowParts::SetActive;

// Day and month names follow the current language; in English, 5 January 2026 at 09:03:07 gives
// "Mon Jan  5 09:03:07".
std::string FriendsTerminalTab::TerminalText(DateTime now, const UserRating& user, const std::string& version) {
    const Culture& culture = Service<Localization>().CurrentCulture();
    return "Current login: " + culture.FormatDate(now, "ddd MMM  d HH:mm:ss") + "\nHello " + user.Username() +
           ", public id# " + user.PublicId + "\nclient version: " + version + " Android";
}

void FriendsTerminalTab::UpdateContent() {
    SetActive(ContentOffline, false);
    SetActive(ContentLoggedIn, true);
    const bool on = FriendsFeatureOn();
    FriendsManager* friends = Managers::Instance()->GetFriendsManager();
    const std::shared_ptr<FriendsListDTO> list = friends ? friends->FriendsList() : nullptr;
    const bool any = list && !list->FriendRels().empty();
    // With the feature on and no list at all, neither the empty notice nor the friends content is
    // shown; an empty list shows the notice.
    SetActive(ContentNoFriends, on && list && !any);
    SetActive(ContentFrendsFeatureEnabled, on && any);
    SetActive(ContentFrendsFeatureDisabled, !on);
    if (on && any)
        UpdateTerminalText();
}

void FriendsTerminalTab::UpdateTerminalText() {
    if (!FriendsFeatureOn() || !Text)
        return;
    const GameSettings* settings = Managers::Instance()->Settings();
    // The user's name is shown as typed.
    Text->RichText = false;
    // Without settings the version part is empty and the greeting is still written.
    Text->SetText(TerminalText(Service<Clock>().LocalNow(), Managers::Instance()->Preferences()->GetUserRating(),
                               settings ? settings->ClientVersion : std::string()));
}

} // namespace qv
