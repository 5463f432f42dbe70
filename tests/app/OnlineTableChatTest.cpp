/*
 * Drives the chat and the podium of an online rating game through their own buttons and checks
 * both ends: the frames and user values that the back end holds, and what the table then shows.
 * Each test begins with OpenTable, since the seats, the chat panels and the podium are all reached
 * through the table it returns or through Quorvane::Instance. Between steps the tests wait for a
 * condition, not for a fixed number of frames, because the answers come back from the server.
 */
#include "app/RatingGameShortcut.h"
#include "core/scenes/SceneNames.h"
#include "gameend/chat/ChatItemsGrid.h"
#include "gameend/chat/ChatPhrases.h"
#include "gameend/chat/ChatPhrasesList.h"
#include "gameend/chat/ChatSmiles.h"
#include "gameend/chat/PlayerSmileView.h"
#include "gameend/podium/PodiumTotal.h"
#include "platform/graphics/Screen.h"
#include "platform/input/PointerRouter.h"
#include "platform/text/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "server/Games.h"
#include "server/ServerHarness.h"
#include "table/Quorvane.h"
#include "table/views/PlayerView.h"
#include "table/views/SeatBalloons.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::EndsWith;

// The table of a rating game against the back end's bots, reached from the first scene, with what the back end
// serves for its chat and its podium: the catalogue's phrases and smiles, the packs' pictures, the ad bonus.
class OnlineTableChatTest : public ServerHarness {
protected:
    // Set in the constructor, so the key is in place before OpenTable loads the first scene.
    OnlineTableChatTest() { ChangeSettings({{"DeviceSignInKeyDev", Key}}); }

    // Frames of 0.05 s until `condition` holds, or 60 s of game time.
    bool RunFor(const std::function<bool()>& condition) {
        // The condition is tested before time moves, so one that already holds costs no game time.
        for (int frame = 0; frame < 1200; ++frame) {
            if (condition())
                return true;
            Advance(0.05);
            (void)PumpUntil([] { return true; });
        }
        // The last of the 1200 frames may be the one that fulfils the condition, so it is tested
        // once more.
        return condition();
    }

    // Signed in by the device, joined to a rating game by the shortcut, its table standing.
    Quorvane& OpenTable() {
        // These are EXPECT checks because ASSERT does a bare return, which does not compile in a
        // function that returns a reference.
        EXPECT_TRUE(LoadFirstScene());
        RatingGameShortcut::Create();
        EXPECT_TRUE(RunScenesUntil(std::string(SceneNames::GamePlay)));
        // The instance alone is not enough: OwnSeat looks up a player, so the seats must be filled
        // as well.
        EXPECT_TRUE(RunFor([] { return Quorvane::Instance && !Quorvane::Instance->Players.empty(); }));
        return *Quorvane::Instance;
    }

    // The user's own seat is the one at Anchor::Bot. Call it only once OpenTable has returned.
    static PlayerView& OwnSeat() { return *Quorvane::Instance->GetPlayer(qv::Anchor::Bot); }

    static Button& ButtonIn(const GameObject& object) {
        // A missing button throws with the object's name, which GoogleTest reports as a failure of
        // the running test.
        Button* button = object.GetComponentInChildren<Button>();
        if (!button)
            throw std::runtime_error(object.Name() + " holds no button");
        return *button;
    }

    // Counts the incoming frames that name exactly this event and hold `text` anywhere. The search
    // is on the raw JSON, so it relies on there being no space after the colon; the closing quote
    // keeps a longer event name with the same beginning from matching.
    int Count(const std::string& event, const std::string& text) const {
        int count = 0;
        for (const server::RecordedFrame& frame : server->Frames())
            if (frame.Incoming && frame.Text.find(R"("event":")" + event + '"') != std::string::npos &&
                frame.Text.find(text) != std::string::npos)
                ++count;
        return count;
    }
    bool Received(const std::string& event, const std::string& text) const { return Count(event, text) > 0; }
};

TEST_F(OnlineTableChatTest, ThePhrasesButtonOpensTheServedPhrasesAndASentOneComesBackInTheSeatsBalloon) {
    Quorvane& table = OpenTable();
    // A cast to a reference throws when the table holds another type, so no null check is needed
    // here.
    auto& phrases = dynamic_cast<ChatPhrases&>(*table.ChatPhrases);
    ASSERT_TRUE(RunFor([&] { return phrases.IsInitiated() && phrases.OpenButtonContainer->ActiveInHierarchy(); }));

    Press(ButtonIn(*phrases.OpenButtonContainer));
    Advance(0.2);
    ASSERT_TRUE(phrases.ChatAnim->IsOpen());
    // The first tab, "greetings", lists its phrases by priority.
    std::vector<std::string> shown;
    // Inactive rows and rows without a text are left out, so the comparison below sees only the
    // phrases on show.
    for (const Ref<ChatPhraseView>& row : phrases.PhrasesList->Rows())
        if (row->GetGameObject().ActiveSelf() && row->PhraseText)
            shown.push_back(row->PhraseText->GetText());
    EXPECT_THAT(shown,
                testing::ElementsAre(Translate("Chat/hello"), Translate("Chat/good_luck"), Translate("Chat/bye")));
    // Index 1 is the second row, "good_luck" in the order just checked, and the same product is
    // then awaited at the back end. Choosing the row sends nothing by itself; the send button is
    // pressed next.
    Press(phrases.PhrasesList->Rows().at(1)->GetGameObject());
    Press(*phrases.Destinations->SendButton);
    ASSERT_TRUE(PumpUntil([&] { return Received("gameplay:chat_message", R"("product":"good_luck")"); }));

    // The balloon and its text are looked up anew on each frame, and a null one just means waiting
    // on.
    ASSERT_TRUE(RunFor([&] {
        const BalloonPhraseAnimator* balloon = OwnSeat().BalloonPhraseAnimator.Get();
        return balloon && balloon->TextMesh2 && balloon->TextMesh2->GetText() == "Good luck!";
    })) << "the phrase came back from the back end to the sender's seat";
    EXPECT_FALSE(phrases.ChatAnim->IsOpen());
}

TEST_F(OnlineTableChatTest, TheSmilePickerFillsFromTheServedPacksAndASentSmilePopsUpAtTheSeat) {
    Quorvane& table = OpenTable();
    auto& smiles = dynamic_cast<ChatSmiles&>(*table.ChatSmiles);
    ASSERT_TRUE(RunFor([&] { return smiles.IsInitiated() && smiles.OpenButtonContainer->ActiveInHierarchy(); }));

    Press(ButtonIn(*smiles.OpenButtonContainer));
    Advance(0.2);
    ASSERT_TRUE(smiles.ChatAnim->IsOpen());
    std::vector<ChatRowCellView*> cells;
    for (ChatRowCellView* cell : smiles.GetGameObject().GetComponentsInChildren<ChatRowCellView>())
        if (cell->GetGameObject().ActiveInHierarchy())
            cells.push_back(cell);
    // The "faces" tab: five smiles of two packs, each with its picture.
    ASSERT_EQ(cells.size(), 5u);
    for (const ChatRowCellView* cell : cells)
        EXPECT_TRUE(cell->HasSprite());

    // The first cell must be "smile_happy", the product awaited below; another order of packs or
    // smiles would break this step.
    Press(cells.front()->GetGameObject());
    ASSERT_TRUE(PumpUntil([&] { return Received("gameplay:chat_message", R"("product":"smile_happy")"); }));
    ASSERT_TRUE(RunFor([&] {
        // The pointer cast gives null for a missing view or one of another type, which counts as
        // not yet shown. The sprite's name is compared too, so that another smile at the seat does
        // not pass.
        const auto* view = dynamic_cast<const PlayerSmileView*>(OwnSeat().SmileView.Get());
        return view && view->Image && view->Image->GetGameObject().ActiveInHierarchy() && view->Image->GetSprite() &&
               view->Image->GetSprite()->Name == "smile_happy";
    })) << "the smile came back from the back end to the sender's seat";
}

TEST_F(OnlineTableChatTest, TheRatingPodiumOffersTheAdBonusAndItsButtonPaysIt) {
    Quorvane& table = OpenTable();
    const std::string gameId = Preferences().GameId();
    const std::string userId = Preferences().Session().UserId;
    table.FinishGame(2); // The seat after the user's wins.
    auto& podium = dynamic_cast<PodiumTotal&>(*table.Podium);
    ASSERT_TRUE(RunFor([&] { return podium.IsOpen(); }));
    const server::GameTable* played = server->Rating().FindTable(gameId);
    ASSERT_NE(played, nullptr);
    const int seat = *played->SeatOf(userId);
    // Results count from 1 and the podium's columns from 0: a result of 3 gives column 2. The same
    // column picks both the bonus button and the label of the points.
    const int column = played->State().Result.at(seat) - 1;
    // Offered, and on top once the end-of-game screen before it has made way (its backdrop stays behind the podium).
    ASSERT_TRUE(RunFor([&] { return podium.AdsBonusButtons[column]->ActiveInHierarchy(); }));
    const GameObject& offer = *podium.AdsBonusButtons[column];
    // The point is worked out anew on each call, because the offer moves with its pedestal. The
    // topmost object there must belong to the offer, or a press would land on something else.
    const auto onTop = [&] {
        const Vector2 point = ScreenPointOf(offer);
        const GameObject* hit = PointerRouter::ObjectAt(point);
        return Rect::From({}, Service<Screen>().Size()).Contains(point) && hit && hit->IsInSubtreeOf(offer);
    };
    ASSERT_TRUE(RunFor([&] { return Rect::From({}, Service<Screen>().Size()).Contains(ScreenPointOf(offer)); }))
        << "the pedestals rise into the screen";
    // The wait above ends as soon as the offer's point enters the screen, so another second passes
    // before the hit test.
    Advance(1);
    ASSERT_TRUE(onTop()) << PointerRouter::ObjectAt(ScreenPointOf(offer))->Path();
    // Read after the game's end and before the press, so the difference checked later is the bonus
    // alone.
    const int ratingAfterGame = std::stoi(server->Data().UserValue(userId, "rating").value());

    Press(*podium.AdsBonusButtons[column]);
    ASSERT_TRUE(RunFor([&] {
        return podium.PointsChanges[column]->GetText().ends_with(
            "<color=#C5FCA9>+" + std::to_string(server::Games::AdsBonusRating) + "</color>");
    })) << podium.PointsChanges[column]->GetText();
    // ActiveSelf shows that the button itself was switched off, not merely hidden along with a
    // parent.
    EXPECT_FALSE(podium.AdsBonusButtons[column]->ActiveSelf());
    EXPECT_EQ(std::stoi(server->Data().UserValue(userId, "rating").value()),
              ratingAfterGame + server::Games::AdsBonusRating);
    // A watched video reports its reward and then its close: only the reward asks for the bonus.
    Advance(1);
    // The second that has just passed gives a repeated request time to arrive. Received would
    // accept two requests, so the exact count is compared.
    EXPECT_EQ(Count("gameplay:ads_bonus", R"("message":"hello")"), 1);
}

} // namespace
} // namespace qv::test
