/*
 * Builds the three players of an offline table and gives a loaded game its pictures back.
 * `MakeUser` and `MakeBot` both start from `Seated` and overwrite its defaults with what the
 * profile offers. A bot's `Codename` becomes its `Id`, and `RestorePictures` later finds the bot's
 * profile again by that link.
 */
#include "engine/offline/OfflinePlayers.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/base/Random.h"
#include "platform/text/Localization.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int StandInRating = 123;

std::vector<BotProfile> BotProfiles() {
    const GameSettings* settings = Managers::Instance()->Settings();
    return settings ? settings->EasyBots : std::vector<BotProfile>();
}

UserItem Seated(int position, std::string id) {
    UserItem player;
    player.Id = std::move(id);
    player.Position = position;
    player.Country = "RUS";
    player.Rating = StandInRating;
    player.Online = true;
    player.Photo = player.Avatar = player.AvatarThumb = "";
    return player;
}

UserItem MakeUser() {
    UserItem user = Seated(OfflinePlayers::UserSeat, "main player");
    const UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // Without a stored rating the user plays as a guest and keeps the country and rating that
    // `Seated` set.
    if (!preferences.HasUserRating()) {
        user.Username = platform::Translate("Popup/AuthGuest/Guest");
        user.Division = 1;
        return user;
    }
    const UserRating profile = preferences.GetUserRating();
    user.Username = profile.Username().empty() ? platform::Translate("Popup/AuthGuest/Guest") : profile.Username();
    user.Country = profile.Country;
    user.Rating = profile.Rating;
    user.League = profile.League;
    user.Division = profile.Division;
    user.BotAvatar = preferences.UserAvatar();
    return user;
}

UserItem MakeBot(int position, const BotProfile& profile) {
    UserItem bot = Seated(position, profile.Codename);
    bot.Username = platform::Translate(profile.Nickname);
    bot.League = profile.League;
    bot.Division = profile.Division;
    bot.BotAvatar = profile.Avatar;
    return bot;
}

} // namespace

// The user is always first, then seats 2 and 3 in order. With a single profile seat 2 is filled,
// seat 3 finds the list empty, and the whole result is dropped.
std::optional<std::vector<UserItem>> OfflinePlayers::GetUsers() {
    std::vector<UserItem> players{MakeUser()};
    std::vector<BotProfile> profiles = BotProfiles();
    for (int seat = UserSeat + 1; seat <= SeatCount; ++seat) {
        if (profiles.empty())
            return std::nullopt;
        // The upper bound has to be excluded: an index equal to the size would be the end
        // iterator.
        const auto drawn = profiles.begin() + platform::Random::Range(0, static_cast<int>(profiles.size()));
        players.push_back(MakeBot(seat, *drawn));
        // Taking the drawn profile out of this local copy keeps one bot from sitting on two seats.
        profiles.erase(drawn);
    }
    return players;
}

// A saved id is only compared with the settings; it never becomes a path.
void OfflinePlayers::RestorePictures(GameCommand& state) {
    const std::vector<BotProfile> profiles = BotProfiles();
    for (const auto& player : state.Players) {
        // A bot whose profile has left the settings matches nothing; the "bot" in its id then
        // keeps it from getting the user's picture.
        const auto profile = std::ranges::find(profiles, player->Id, &BotProfile::Codename);
        if (profile != profiles.end())
            player->BotAvatar = profile->Avatar;
        else if (player->Id.find("bot") == std::string::npos)
            player->BotAvatar = Managers::Instance()->Preferences()->UserAvatar();
    }
}

} // namespace qv
