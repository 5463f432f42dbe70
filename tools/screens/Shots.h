#pragma once

// The views that `screens` renders and the layout audit checks: every registered scene, and the extra views below.

#include <algorithm>
#include <string>
#include <vector>

namespace qv::screens {

struct Shot {
    std::string Name;
    std::string Scene;
    int Frames = 40;
    std::vector<std::string> Options; // Further options of the client.
    bool DemoServer = false;          // Against a local back end in demo mode, which this program runs.
    bool DevelopmentControls = false; // The back end ends a game at once when asked.
    std::string OnlineUser;           // The id of a seeded user whose socket stays open meanwhile.
};

// Each goes the real way from "start" and ends its run itself once its view stands; its frames are only a bound.
inline constexpr int OnlineFrames = 3600;

// Views that need more than a scene's opening frames, or fewer. A scene not named here is shot after 40 frames as
// itself.
inline const std::vector<Shot> kExtraShots = {
    {"cards", "table demo", 40},
    {"store-chips", "store chips demo", 60},
    {"store-skins-pane", "store skins pane demo", 40},
    {"store-gems", "store gems demo", 40},
    {"store-ad-countdown", "store ad countdown demo", 60},
    {"ads-reward-obtained", "ads reward obtained demo", 40},
    {"boosters", "boosters demo", 60},
    {"boosters-block", "boosters block demo", 40},
    {"score-list-simple-demo", "score list simple demo", 30},
    {"score-list-standard-demo", "score list standard demo", 30},
    {"score-list-alt-demo", "score list alt demo", 30},
    {"score-list-four-lines-demo", "score list four lines demo", 30},
    {"score-list-alt-falls-demo", "score list alt falls demo", 30},
    {"score-table-demo", "score table demo", 30},
    {"deal", "table demo", 200, {}},
    {"seats", "table seats demo", 60},
    // The menu's panels once they are in.
    {"table-menu-settings-demo", "table menu settings demo", 60},
    {"table-menu-store-demo", "table menu store demo", 60},
    // Gifts 1.1 s into their flights, a smile 1 s after it came; both start 0.1 s into the scene.
    {"chat-gift-flights-demo", "chat gift flights demo", 73},
    {"chat-smile-demo", "chat smile demo", 67},
    {"podium-prepare-demo", "podium prepare demo", 40},
    {"podium-promo-start-demo", "podium promo start demo", 20},
    {"podium-promo-win-demo", "podium promo win demo", 20},
    {"podium-promo-lose-demo", "podium promo lose demo", 20},
    {"podium-rating-demo", "podium rating demo", 220},
    {"podium-rating-bar-mid-count", "podium rating demo", 135},
    {"podium-deflation-demo", "podium deflation demo", 220},
    {"podium-free-room-demo", "podium free room demo", 220},
    {"podium-single-player-demo", "podium single player demo", 220},
    {"podium-score-list-demo", "podium score list demo", 240},
    {"podium-promo-clips-loading", "podium promo clips demo", 30},
    {"podium-promo-clips-win", "podium promo clips demo", 120},
    {"podium-view-demo", "podium view demo", 60},
    {"podium-view-free-room-demo", "podium view free room demo", 60},
    {"game-play", "game play", 720, {"--single-player"}}, // The dealt table of a new offline game.
    // The table's popups, each opened 11 s into a new offline game.
    {"game-play-profile", "game play profile demo", 720},
    {"game-play-photo-viewer", "game play photo viewer demo", 720},
    {"game-play-no-chips", "game play no chips demo", 720},
    {"game-play-no-gems", "game play no gems demo", 720},
    {"game-play-store", "game play store demo", 720, {}, true},
    {"game-play-gifts-settings", "game play gifts settings demo", 720},
    // The banner 0.5 s after it came, alone and under the in-game menu.
    {"your-turn", "your turn demo", 690},
    {"your-turn-menu", "your turn menu demo", 720},
    {"content-packs-demo", "content packs demo", 150, {}, true},
    // Against the local back end from the first scene on, as the device's user.
    {"chat-phrases-online", "chat phrases online", OnlineFrames, {}, true},
    {"chat-phrase-sent-online", "chat phrase sent online", OnlineFrames, {}, true},
    {"chat-smiles-online", "chat smiles online", OnlineFrames, {}, true},
    {"chat-smile-sent-online", "chat smile sent online", OnlineFrames, {}, true},
    {"podium-ad-offer", "podium ad offer", OnlineFrames, {}, true, true},
    {"podium-ad-bonus", "podium ad bonus", OnlineFrames, {}, true, true},
    {"room-invite-online-friends", "room invite online friends", OnlineFrames, {}, true, false, "1"},
    {"start", "start", 20},
    {"start-terms", "start terms demo", 150, {}, true}, // The packs come from the back end, then the terms.
    {"authorization", "authorization", 20},
    {"authorization-login", "authorization login demo", 60},
    {"authorization-register", "authorization register demo", 60},
    {"recover-profile", "recover profile demo", 40},
    {"auth-error10", "auth error10 demo", 40},
    {"update-client", "update client demo", 40},
    {"welcome", "welcome demo", 40},
    {"authorization-countries", "authorization countries demo", 60},
    {"pick-flag", "pick flag demo", 20},
    // The menu of a signed-in user; the scene's own picture would show the way to "authorization".
    {"main-menu", "menu full demo", 40},
    {"menu-home", "menu home demo", 40},
    {"menu-select-game", "menu select game demo", 40},
    {"menu-select-game-rating", "menu select game rating demo", 40},
    {"menu-select-game-rooms", "menu select game rooms demo", 40},
    {"menu-select-game-single", "menu select game single demo", 40},
    {"menu-single-player", "menu single player demo", 40},
    {"menu-loading", "menu loading demo", 100}, // The phrase well into its flight.
    {"auto-room", "auto room demo", 40},
    {"auto-room-loading", "auto room loading demo", 150}, // The transition at its frame 148.
    {"no-session", "no session demo", 40},
    {"no-connection", "no connection demo", 40},
    {"rate-us", "rate us demo", 40},
    {"room-create", "room create demo", 40},
    {"room-list", "room list demo", 40},
    {"room-waiting-owner", "room waiting owner demo", 40},
    {"invite-options", "invite options demo", 40},
    {"pin-pad", "pin pad demo", 20},
    {"room-rules", "room rules demo", 20},
    {"room-join-error", "room join error demo", 20},
    {"invite-friends", "invite friends demo", 20},
    {"currency-bar", "currency bar demo", 20},
    {"currency-flight", "currency flight demo", 70}, // Mid-flight: the chips leave 0.4 s into the scene.
    {"no-gems", "no gems demo", 30},
    {"skins-tables", "skins tables demo", 40},
    {"skins-decks", "skins decks demo", 40},
    {"skins-card-backs", "skins card backs demo", 40},
    {"skins-frames", "skins frames demo", 40},
    {"frame-preview", "frame preview demo", 70}, // The preview opens 0.2 s into the scene and takes 0.7 s.
    {"menu-profile", "menu profile demo", 40},
    {"menu-achievements-open", "menu achievements open demo", 80},
    {"profile-own", "profile own demo", 160, {}, true},
    {"profile-other-promo", "profile other promo demo", 160, {}, true},
    {"profile-placeholder", "profile placeholder demo", 30},
    {"achievements-list", "achievements list demo", 30},
    {"achievement-detail", "achievement detail demo", 40},
    {"achievement-popup", "achievement popup demo", 40},
    {"cups-list", "cups list demo", 60, {}, true},
    {"friends-chat", "friends chat demo", 40},
    {"profile-gameplay", "profile gameplay demo", 160, {}, true},
    {"profile-gameplay-53", "profile gameplay 53 demo", 170, {}, true},
    {"profile-wide", "profile wide demo", 30},
    {"achievement-description", "achievement description demo", 40},
    {"gifts-list", "gifts list demo", 170, {}, true},
    {"gift-detail", "gift detail demo", 170, {}, true},
    {"pick-gift", "pick gift demo", 170, {}, true},
    {"pick-gift-purchase", "pick gift purchase demo", 180, {}, true},
    {"delete-profile", "delete profile demo", 30},
    {"profile-deleted", "profile deleted demo", 30},
    {"ad-overlay", "ad overlay demo", 40},
    {"toasts", "toasts demo", 40},
    {"toast-invite-table", "toast invite table demo", 720},
    {"obtain-reward", "obtain reward demo", 40},
    {"mini-wallet", "mini wallet demo", 40},
    {"recharge-title", "recharge title demo", 40},
    {"recharge-countdown", "recharge countdown demo", 40},
    {"friends-list", "friends list demo", 40},
    {"friends-card", "friends card demo", 50},
    {"friend-card-history", "friend card history demo", 50},
    {"friend-options", "friend options demo", 40},
    {"friends-invites", "friends invites demo", 40},
    {"invite-info", "invite info demo", 50},
    {"friends-privacy", "friends privacy demo", 40},
    {"friends-terminal", "friends terminal demo", 40},
    {"gifts-settings", "gifts settings demo", 30},
    {"gifts-settings-warning", "gifts settings warning demo", 40},
    {"friends-empty", "friends empty demo", 40},
    {"menu-friends-badge", "menu friends badge demo", 30},
    {"tops-all", "tops all demo", 40},
    {"tops-month", "tops month demo", 40},
    {"tops-day", "tops day demo", 40},
    {"hall-of-fame", "hall of fame demo", 40},
    {"settings", "settings demo", 40},
    {"settings-profile-edit", "settings profile edit demo", 40},
    {"settings-gifts-warning", "settings gifts warning demo", 40},
};

// "popups demo" becomes "popups-demo".
inline std::string FileName(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == ' ' || c == '/'; }, '-');
    return name;
}

// Each scene once: through the extra views that show it, else as itself after 40 frames. An extra view of the same
// name stands for a scene.
inline std::vector<Shot> EveryShot(const std::vector<std::string>& scenes) {
    std::vector<Shot> shots;
    for (const std::string& scene : scenes) {
        const bool shown = std::any_of(kExtraShots.begin(), kExtraShots.end(), [&](const Shot& extra) {
            return extra.Scene == scene || extra.Name == FileName(scene);
        });
        if (!shown)
            shots.push_back({FileName(scene), scene});
    }
    shots.insert(shots.end(), kExtraShots.begin(), kExtraShots.end());
    return shots;
}

} // namespace qv::screens
