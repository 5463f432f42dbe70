#pragma once

#include "accounts/AuthManager.h"
#include "backend/packs/DlcManager.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "server/ServerHarness.h"
#include "social/scene/ProfileBuilders.h"
#include "store/ProductListManager.h"

#include <gmock/gmock.h>

#include <thread>

namespace qv::test {

// The catalogue of these tests: achievements, cups, boosters and gifts in the demo's gift pack "3".
inline constexpr const char* ProductCatalogueJson = R"({
  "boosters": [{"id": "1", "codename": "booster_counted"}],
  "cups": [{"id": "50", "codename": "cup_spring", "name_en": "Spring cup"},
           {"id": "51", "codename": "cup_autumn", "name_en": "Autumn cup"},
           {"id": "52", "codename": "cup_winter", "name_en": "Winter cup"}],
  "achievements": [{"id": "1", "codename": "first_win", "priority": 5},
                   {"id": "2", "codename": "fam_a", "priority": 1, "group": 1},
                   {"id": "3", "codename": "fam_b", "priority": 2, "group": 1},
                   {"id": "4", "codename": "fam_c", "priority": 3, "group": 1},
                   {"id": "5", "codename": "pair_low", "priority": 10, "group": 2},
                   {"id": "6", "codename": "pair_high", "priority": 20, "group": 2},
                   {"id": "7", "codename": "twelve", "priority": 30, "group": 12},
                   {"id": "8", "codename": "secret", "priority": 0, "hidden": true}],
  "virtual_gifts": [
    {"id": "60", "codename": "gift_heart", "priority": 0, "price_chips": 20, "dlc_pack_id": "3", "duration": 47,
     "tags": ["romance"]},
    {"id": "61", "codename": "gift_flower", "priority": 1, "price_chips": 50, "dlc_pack_id": "3", "duration": 48,
     "tags": ["romance"]},
    {"id": "62", "codename": "gift_box", "priority": 2, "price_chips": 30, "dlc_pack_id": "3", "tags": ["prizes"]},
    {"id": "63", "codename": "gift_star", "priority": 3, "price_chips": 80, "dlc_pack_id": "3", "tags": ["prizes"],
     "deleted": true}],
  "chat_tags": [{"id": "6", "codename": "romance", "type": "virtual_gifts", "priority": 1},
                {"id": "7", "codename": "prizes", "type": "virtual_gifts", "priority": 2}]})";

// The profiles' views against the local back end: the gift packs come from a demo back end, the answers from a
// scripted one on the stepped clock.
class ProfileHarness : public ServerHarness {
protected:
    ProfileHarness() {
        StartDemo(Folder.Path() / "demo");
        EXPECT_TRUE(RunUntil([&] { return Registry().DLC()->IsDone() && Registry().DLC()->Gifts(); }));
        // The packs stay cached on the device; the client starts again against the scripted back end.
        Restart();
        auto& engine = platform::Engine::Current();
        engine.Install<platform::HttpClient>(platform::CreateCurlHttpClient());
        engine.Install<platform::SocketBackend>(platform::CreateAsioSocketBackend());
        backEnds = &engine.Install<LocalBackEnds>(std::make_unique<LocalBackEnds>());
        server = &StartServer(Folder.Path() / "scripted");
        PointClientAt(*server);
        EXPECT_TRUE(RunUntil([&] { return Registry().DLC()->IsDone() && Registry().DLC()->Gifts(); }));
        me = SignInDevice("profiles-device");
        Registry().Products()->SetCatalogue(ServerProductList(ProductCatalogueJson));
        canvas = &platform::ui::AddCanvas("Canvas");
        popups = &platform::ui::Add<PopupController>(*canvas, "Popups");
        ProfileBuilders::AddPopups(*popups);
    }

    // The own record in the cache, as a sign-in leaves it.
    void StoreOwn(const std::string& json) {
        Preferences().SetUserRating(UserRating(json));
        Preferences().SetHasUserRating(true);
    }

    // Answers the profile call with `json` for one user (or the own one without an id).
    void AnswerRating(const std::string& json) {
        server->Answer("/api/users/rating", {.Body = R"({"data": )" + json + "}"});
    }

    int Asked(std::string_view path) const { return static_cast<int>(RequestsTo(path).size()); }

    template <class T>
    T& ContentOf(PopupType type) {
        Popup* popup = popups->GetPopup(type);
        EXPECT_TRUE(popup);
        return *popup->Container->GetGameObject().template GetComponent<T>();
    }

    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->ActiveSelf(); }

    QSession me;
    platform::Canvas* canvas = nullptr;
    PopupController* popups = nullptr;
};

} // namespace qv::test
