#pragma once

#include "core/managers/Manager.h"
#include "core/records/catalogue/ServerProductList.h"
#include "core/services/AchievementCatalogue.h"
#include "core/services/RewardedAds.h"
#include "core/services/SkinCatalogue.h"
#include "engine/model/GameCommand.h"
#include "gameend/podium/AlternativeScreens.h"
#include "gameend/podium/PodiumScreens.h"
#include "platform/data/Json.h"
#include "platform/ui/Builders.h"
#include "support/ClientHarness.h"

#include <functional>
#include <string>
#include <vector>

namespace qv::test {

// The store's catalogue, with three achievements.
struct PodiumCatalogue : Manager, SkinCatalogue, AchievementCatalogue {
    ServerProductList List{R"({"achievements": [{"id": "a1", "codename": "first_win"},)"
                           R"( {"id": "a2", "codename": "marathon"}, {"id": "a3", "codename": "golden_round"}]})"};
    bool Loaded = true;
    const std::vector<ProductDescription>* Skins() const override { return nullptr; }
    const std::vector<Achievement>* Achievements() const override { return Loaded ? &List.AchievementList : nullptr; }
};

// Rewarded videos that are ready when told so, and finish when the test says.
struct PodiumAds : Manager, RewardedAds {
    bool Ready = false;
    std::vector<std::string> Placements;
    std::function<void(bool)> Finish;
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> onFinished) override {
        Placements.push_back(placement);
        Finish = std::move(onFinished);
    }
    bool IsReadyRewarded() const override { return Ready; }
};

// One seat's profile before or after the game.
inline platform::Json Profile(const std::string& name, int rating, int league = 2, int division = 1, int min = 1000,
                              int max = 1100) {
    return {{"id", "u-" + name},
            {"username", name},
            {"rating", rating},
            {"rating_diff", 0},
            {"league", league},
            {"division", division},
            {"division_rank", 4},
            {"division_details", {{"min", min}, {"max", max}}}};
}

// A final record of a rating game for seat 1: Ann first, Boris second, Clara third, nothing changed. Tests change
// what they look at.
inline platform::Json RatingRecord() {
    platform::Json record = {{"type", "update_game_done"}, {"table_size", 3}, {"position", 1}, {"roomtype", 1}};
    const char* names[] = {"Ann", "Boris", "Clara"};
    for (int seat = 1; seat <= 3; ++seat) {
        const std::string key = std::to_string(seat);
        record["players"].push_back({{"id", std::string("u-") + names[seat - 1]},
                                     {"username", names[seat - 1]},
                                     {"position", seat}});
        record["result"][key] = seat;
        record["users"][key] = Profile(names[seat - 1], 1030);
        record["updated_users"][key] = Profile(names[seat - 1], 1030);
        record["total"][key] = {{"rating", 0}, {"chips", 0}};
        record["details"][key] = {{"user_id", std::string("u-") + names[seat - 1]}, {"elo", 0}};
    }
    return record;
}

inline GameCommand Command(const platform::Json& record) {
    return GameCommand(JsonNode(record));
}

// A running series; `history` is newest first, 1 for a win. A series that is over has no "promo_game" at all.
inline platform::Json Series(int size, int type, std::vector<int> history, int wins = 2) {
    return {{"promo_game", 1}, {"promo_size", size}, {"promo_type", type}, {"promo_win_count", wins},
            {"promo_history", history}};
}

// The end-of-game screens as the table has them, on a 1334 x 750 screen, with the catalogue and the videos faked.
class PodiumFixture : public ClientHarness {
protected:
    PodiumFixture() {
        UseManager<PodiumCatalogue>(ManagerId::Products);
        UseManager<PodiumAds>(ManagerId::Ads);
        Build([this] { Screens = PodiumScreens::BuildEndScreens(platform::ui::AddCanvas("Canvas")); });
    }

    PodiumCatalogue& Catalogue() { return *Registry().Products<PodiumCatalogue>(); }
    PodiumAds& Ads() { return *Registry().Ads<PodiumAds>(); }
    PodiumTotal& Podium() { return *Screens.Podium; }
    PodiumTotalAnimations& Motion() { return *Screens.Podium->Animations; }

    PodiumScreens::EndScreens Screens{};
};

} // namespace qv::test
