#pragma once

#include "core/records/QLeague.h"

#include <string>
#include <string_view>

namespace qv {

// A signed-in session. It holds the access token: never log it.
struct QSession {
    std::string UserId;
    std::string AccessToken;
    std::string IOSSub;
    std::string AvatarThumb;
    std::string Username;
    QLeague League = QLeague::newbie;
    int Division = 0; // 1 in a parsed session that names none.
    int Rating = 0;
    int LegacyCoins = 0;
    int LegacyChips = 0;
    int DeleteStatus = 0;

    QSession() = default;

    // From a sign-in response or from the stored form.
    explicit QSession(std::string_view response) { Parse(response); }
    void Parse(std::string_view json);

    // The stored form, which keeps the first four fields only.
    std::string ToString() const;
};

} // namespace qv
