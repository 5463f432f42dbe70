/*
 * Presses through the in-game menu to the gift page and checks what its switch writes to the
 * socket. SetUp stores a user, connects a scripted link and joins a table; the test then compares
 * the frames on the link, the flag in the stored rating and the page's own toggle. Advance moves
 * the time, placing each click inside or after the hold between two sends.
 */
#include "support/ClientHarness.h"
#include "support/NotingTable.h"

#include "backend/socket/WsWrapper.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "platform/graphics/Screen.h"
#include "platform/net/FakeSocketBackend.h"
#include "platform/ui/Builders.h"
#include "social/friends/FriendsBuilders.h"
#include "social/friends/VirtualGiftsSettings.h"
#include "table/menu/GameMenuAnimations.h"
#include "table/menu/TableOverlayBuilders.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Stops inside the open value string, so a test appends the digit and the closing characters; the
// payload then ends as "value":"0"}}.
const std::string GiftsFrame =
    R"({"topic":"gameplay:G","event":"gameplay:update_is_virtual_gifts_allowed","ref":"1","payload":{"value":")";

// The gift page over an online table whose link speaks over a scripted websocket, opened from the in-game menu.
class GiftsSettingsAtTableTest : public ClientHarness {
protected:
    void SetUp() override {
        Service<Screen>().SetSize(1334, 750);
        Preferences().SetUserRating(UserRating(R"({"id":"7","username":"Ann"})"));
        QSession session;
        session.UserId = "7";
        session.AccessToken = "token";
        Registry().WS()->SetSession(session);
        Registry().WS()->Connect();
        Link().Incoming.emplace_back(WebSocketLink::Opened{});
        Step();
        Advance(0.11);
        Build([&] {
            table = &Spawn<NotingTable>("Table");
            menu = &BuildGameMenu(*table);
            auto& canvas = ui::AddCanvas("Canvas");
            popups = &ui::Add<PopupController>(canvas, "Popups");
            gifts = &FriendsBuilders::AddGiftsSettingsPopup(*popups);
        });
        Step();
        table->Init(false, "G");
        Step();
        // Drops anything sent while connecting and joining the table, so the first TakeSent sees
        // the page's frames alone.
        Link().Sent.clear();
    }

    FakeWebSocketLink& Link() {
        // Takes the newest socket, so Connect must have run before; back() on an empty list is
        // undefined.
        return *dynamic_cast<FakeSocketBackend&>(Service<SocketBackend>()).WebSockets.back();
    }
    // Empties the list as it reads it, so each expectation covers the time since the previous
    // call.
    std::vector<std::string> TakeSent() {
        std::vector<std::string> sent = Link().Sent;
        Link().Sent.clear();
        return sent;
    }
    GameObject& Part(const char* path) { return *menu->GetGameObject().Find(path); }
    bool Allowed() { return Preferences().GetUserRating().IsVirtualGiftsAllowed(); }

    NotingTable* table = nullptr;
    GameMenuAnimations* menu = nullptr;
    PopupController* popups = nullptr;
    Popup* gifts = nullptr;
};

TEST_F(GiftsSettingsAtTableTest, TheMenuOpensThePageWhoseSwitchSendsOneFrameAndHoldsHalfASecond) {
    menu->Show();
    Advance(0.3);
    Press(Part("Container/Buttons/Slot Settings/Settings"));
    Advance(0.4);
    Press(Part("Container/Settings/Content/Gifts More"));
    Advance(0.3);
    ASSERT_TRUE(gifts->IsOpen());
    VirtualGiftsSettings& page = *gifts->GetGameObject().GetComponent<VirtualGiftsSettings>();
    // The rating stored in SetUp carries no gift setting, which reads as allowed.
    EXPECT_TRUE(page.VirtualGiftsToggle->IsOn());

    page.ClickSwitchAllowVirtualGifts();
    EXPECT_TRUE(page.WarningContent->ActiveSelf());
    EXPECT_THAT(TakeSent(), IsEmpty()) << "nothing before the confirmation";
    page.ClickDisableVirtualGifts();
    page.ClickDisableVirtualGifts();
    EXPECT_THAT(TakeSent(), ElementsAre(GiftsFrame + R"(0"}})")) << "one frame, at once";
    // No reply is scripted, so the flag and the toggle must change with the send itself.
    EXPECT_FALSE(Allowed());
    EXPECT_FALSE(page.VirtualGiftsToggle->IsOn());
    EXPECT_TRUE(page.MainContent->ActiveSelf());

    Advance(0.4);
    page.ClickSwitchAllowVirtualGifts();
    EXPECT_THAT(TakeSent(), IsEmpty()) << "held";
    EXPECT_FALSE(Allowed());
    // 0.4 s and 0.2 s make 0.6 s since the send, past the half second. The refused click must not
    // restart the hold, or this one would be refused too.
    Advance(0.2);
    page.ClickSwitchAllowVirtualGifts();
    EXPECT_THAT(TakeSent(), ElementsAre(GiftsFrame + R"(1"}})")) << "turning on does not ask";
    EXPECT_TRUE(Allowed());
    EXPECT_TRUE(page.VirtualGiftsToggle->IsOn());
}

} // namespace
} // namespace qv::test
