#pragma once

namespace qv {

// Development scenes of the friends popup over the menu of a signed-in user, with a seeded friends list.
struct FriendsDemo {
    static void Register();
};

} // namespace qv
