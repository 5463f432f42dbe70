#include "app/demo/ChatDemo.h"
#include "core/scenes/SceneNames.h"
#include "gameend/chat/ChatBuilders.h"
#include "platform/scene/SceneManager.h"
#include "support/ClientHarness.h"
#include "table/Quorvane.h"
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

} // namespace
} // namespace qv::test
