#include "app/demo/ChatDemo.h"
#include "core/scenes/SceneNames.h"
#include "gameend/chat/ChatBuilders.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/layout/Layouts.h"
#include "support/ClientHarness.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/views/HidePopups.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::IsEmpty;

// The scene "game play" with the table chat in it, on an offline table.
class GamePlayChatTest : public ClientHarness {
protected:
    void StartTable() {
        ChatDemo::LoadCatalogue();
        Preferences().SetSingleplayerGameOptions("new");
        Preferences().SetSingleplayerEnabled(true);
        Service<SceneManager>().LoadImmediate(SceneNames::GamePlay);
        Step();
    }

    static Quorvane& Table() { return *Quorvane::Instance; }
};

TEST_F(GamePlayChatTest, TheTablesPickersDialogAndEffectsAreTheChats) {
    StartTable();
    Quorvane& table = Table();
    auto* phrases = dynamic_cast<ChatPhrases*>(table.ChatPhrases.Get());
    ASSERT_NE(phrases, nullptr);
    EXPECT_NE(dynamic_cast<ChatSmiles*>(table.ChatSmiles.Get()), nullptr);
    EXPECT_NE(dynamic_cast<ChatGifts*>(table.ChatGifts.Get()), nullptr);
    EXPECT_NE(dynamic_cast<ChatUserGift*>(table.ChatUserGift.Get()), nullptr);
    EXPECT_NE(dynamic_cast<ChatUserGiftAnimator*>(table.ChatUserGiftAnimatorMid.Get()), nullptr);
    for (PlayerView* seat : table.Players) {
        EXPECT_NE(dynamic_cast<PlayerSmileView*>(seat->SmileView.Get()), nullptr);
        EXPECT_NE(dynamic_cast<ChatUserGiftAnimator*>(seat->ChatUserGiftAnimator.Get()), nullptr);
    }

    ASSERT_TRUE(HidePopups::Instance);
    HidePopups& overlays = *HidePopups::Instance;
    EXPECT_EQ(overlays.ChatPhrases.Get(), table.ChatPhrases.Get());
    EXPECT_EQ(overlays.ChatUserGift.Get(), table.ChatUserGift.Get());
    EXPECT_THAT(Logs.Lines(LogLevel::Error), IsEmpty());
}

TEST_F(GamePlayChatTest, TheCoordinatorOpensShrinksAndClosesTheRealPanels) {
    StartTable();
    auto& phrases = dynamic_cast<ChatPhrases&>(*Table().ChatPhrases);
    ASSERT_TRUE(StepUntil([&] { return phrases.IsInitiated(); }, 3))
        << "the catalogue was there when the table was first updated";
    EXPECT_FALSE(phrases.OpenButtonContainer->ActiveSelf()) << "no chat against the bots";

    HidePopups& overlays = *HidePopups::Instance;
    overlays.ShowChatPhrases();
    EXPECT_TRUE(phrases.ChatAnim->IsOpen());
    overlays.MinimizeChats();
    EXPECT_TRUE(phrases.ChatAnim->IsMinimized());
    overlays.MaximizeChats();
    Advance(0.8);
    EXPECT_FALSE(phrases.ChatAnim->IsMinimized());
    overlays.HideImmediatelyChats();
    EXPECT_FALSE(phrases.ChatAnim->IsOpen());
}

// The podium covers the table, the chat's open buttons with it, as the score list does.
TEST_F(GamePlayChatTest, TheEndScreensAndTheScoreListLieOverTheOpenButtons) {
    StartTable();
    ASSERT_TRUE(StepUntil([&] { return Table().Players[0]->Hand->Cards().size() == 7; }, 20));
    GameObject* buttons = GameObject::FindInScene("Chat Buttons Canvas/Chat Buttons");
    ASSERT_NE(buttons, nullptr);
    const auto hits = [&](const char* name) {
        GameObject* container = buttons->Find(name);
        container->SetActive(true); // As at an online table.
        const GameObject* hit = PointerRouter::ObjectAt(ScreenPointOf(*container));
        return hit ? hit->Path() : std::string("nothing");
    };
    Press("Table Canvas/Scores");
    Advance(1);
    EXPECT_THAT(hits("Phrases Button"), testing::StartsWith("Score List Canvas/"));
    Table().FinishGame(1); // The podium closes the list.
    ASSERT_TRUE(StepUntil([&] { return Table().Podium->IsOpen(); }, 30));
    Advance(3);
    for (const char* name : {"Phrases Button", "Smiles Button", "Gifts Button"})
        EXPECT_THAT(hits(name), testing::StartsWith("End Screens Canvas/Podium/")) << name;
}

// An open picker covers the table and the user's panels, until the user's turn shrinks it.
TEST_F(GamePlayChatTest, AnOpenPickerLiesOverTheBidPanel) {
    StartTable();
    ASSERT_TRUE(StepUntil([&] { return Table().BidControl && Table().BidControl->Anim->IsOpened(); }, 30));
    Advance(1);
    GameObject* pass = GameObject::FindInScene("Bid Panel/Panel/Pass");
    ASSERT_NE(pass, nullptr);
    const auto hit = [&] {
        const GameObject* object = PointerRouter::ObjectAt(ScreenPointOf(*pass));
        return object ? object->Path() : std::string("nothing");
    };
    ASSERT_THAT(hit(), testing::StartsWith("Bid Panel/"));
    auto& phrases = dynamic_cast<ChatPhrases&>(*Table().ChatPhrases);
    ASSERT_TRUE(StepUntil([&] { return phrases.IsInitiated(); }, 3));
    HidePopups::Instance->ShowChatPhrases();
    Advance(1);
    ASSERT_TRUE(phrases.ChatAnim->IsOpen());
    EXPECT_THAT(hit(), testing::StartsWith("Chat Canvas/"));
    HidePopups::Instance->HideImmediatelyChats();
    Advance(0.5);
    EXPECT_THAT(hit(), testing::StartsWith("Bid Panel/"));
}

// Online the open buttons show; a press anywhere on a card of the user's fullest hand must reach the hand, never a
// button, or the user's card cannot be laid (and the gift picker opens instead).
TEST_F(GamePlayChatTest, NoOpenButtonCoversACardOfTheUsersFullHand) {
    struct Case {
        int Width;
        int Height;
        bool Grouped; // The hand laid out in suits, which spreads it the widest.
    };
    const Case cases[] = {{1334, 750, true}, {1334, 750, false}, {1138, 640, true},
                          {1024, 768, true}, {1024, 768, false}, {2436, 1125, true}};
    for (const auto& [width, height, grouped] : cases) {
        Service<Screen>().SetSize(width, height);
        Preferences().SetCardsSortingGroups(grouped);
        StartTable();
        Quorvane& table = Table();
        PlayerView* user = table.GetPlayer(qv::Anchor::Bot);
        ASSERT_TRUE(user && user->Hand);
        // Once the deal has given the hand its cards, the pool has enough for the fullest hand.
        ASSERT_TRUE(StepUntil([&] { return user->Hand->Cards().size() == 7; }, 20)) << width;
        // The dealt hand is gathered and laid out before it is replaced.
        ASSERT_TRUE(StepUntil([&] { return table.BidControl && table.BidControl->Anim->IsOpened(); }, 20)) << width;
        constexpr CardRank ranks[] = {CardRank::rank_A, CardRank::rank_10, CardRank::rank_K,
                                      CardRank::rank_Q, CardRank::rank_J,  CardRank::rank_9};
        CardList cards;
        for (int id = 0; id < 10; ++id)
            cards.emplace_back(std::to_string(id), 1, ranks[id % 6], AllSuits[id / 6]);
        user->Hand->SetCards(cards, CardSuit::suit_I);
        Step();
        GameObject* buttons = GameObject::FindInScene("Chat Buttons Canvas/Chat Buttons");
        ASSERT_NE(buttons, nullptr);
        // As at an online table; the offline one hides them on every update.
        for (const char* name : {"Phrases Button", "Smiles Button", "Gifts Button"}) {
            GameObject* container = buttons->Find(name);
            ASSERT_NE(container, nullptr) << name;
            container->SetActive(true);
        }
        Service<Layouts>().OnFrame(FramePhase::Layout);
        const Camera* camera = Camera::Main();
        ASSERT_NE(camera, nullptr);
        ASSERT_EQ(user->Hand->Cards().size(), 10u);
        for (const Card* card : user->Hand->Cards()) {
            const Vector3 center = card->GetTransform().Position();
            const float w = card->WidthInUnits();
            const float h = card->HeigthInUnits();
            for (int i = 0; i <= 8; ++i)
                for (int j = 0; j <= 8; ++j) {
                    const Vector3 at = center + Vector3{w * (i / 8.0f - 0.5f), h * (j / 8.0f - 0.5f), 0};
                    const GameObject* hit = PointerRouter::ObjectAt(camera->WorldToScreenPoint(at).XY());
                    ASSERT_FALSE(hit && hit->IsInSubtreeOf(*buttons))
                        << width << "x" << height << (grouped ? " grouped" : "") << ": card " << card->Value()->Id() << " at " << at.x << ","
                        << at.y << " is under " << hit->Path();
                }
        }
        Service<SceneManager>().LoadImmediate("start");
        Step();
    }
}

} // namespace
} // namespace qv::test
