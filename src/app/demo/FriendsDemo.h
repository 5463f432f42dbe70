#pragma once

#include <string>

namespace qv {

// Development scenes of the friends popup over the menu of a signed-in user, with a seeded friends list.
struct FriendsDemo {
    static void Register();
    // A valuable-gift history between the user ("1") and a friend: a booster and a coffee cup obtained, a chips pack
    // waiting for the user.
    static std::string GiftHistoryJson(const std::string& friendId);
};

} // namespace qv
