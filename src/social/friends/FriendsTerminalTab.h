#pragma once

#include "core/selection/tabs/Tab.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"

#include <string>

namespace qv {

class UserRating;

// A console-style greeting: the login time, the user's name and public id, the client version.
class FriendsTerminalTab : public Tab {
public:
    platform::Ref<platform::GameObject> ContentOffline, ContentLoggedIn, ContentFrendsFeatureEnabled,
        ContentFrendsFeatureDisabled, ContentNoFriends;
    platform::Ref<platform::Text> Text;

    void TabOpened() override { UpdateContent(); }
    void TabClosed() override {}
    void UpdateContent();
    void UpdateTerminalText();

    // The three lines for the local time `now` in the current language's culture.
    static std::string TerminalText(platform::DateTime now, const UserRating& user, const std::string& version);
};

} // namespace qv
