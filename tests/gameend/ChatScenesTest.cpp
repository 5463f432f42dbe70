/*
 * Loads whole development scenes and checks where incoming smiles and gifts appear on the seats.
 * Each test opens its scene, lets the clock run to a chosen moment of the effect, and then reads
 * the transforms and images found under the seats canvas.
 */
#include "app/demo/ChatDemo.h"
#include "core/meshes/SkewedImage.h"
#include "gameend/chat/ChatBuilders.h"
#include "platform/scene/SceneManager.h"
#include "support/ClientHarness.h"
#include "table/Quorvane.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::UnorderedElementsAre;

// The development scenes, where incoming chat messages go through the table controller to the real seat views.
class ChatScenesTest : public ClientHarness {
protected:
    // Returns void because ASSERT_TRUE needs that; the Step lets the loaded scene run before its
    // objects are looked up.
    void Open(const char* scene) {
        ASSERT_TRUE(Service<SceneManager>().Load(scene));
        Step();
    }

    // The name must be that of a seat with a PlayerView, since the component is dereferenced
    // unchecked.
    PlayerView& Seat(const char* name) { return *Find(std::string("Seats Canvas/") + name).GetComponent<PlayerView>(); }

    std::vector<GameObject*> Flights() {
        std::vector<GameObject*> flying;
        for (GameObject* child : Find("Seats Canvas").Children())
            if (child->ActiveSelf() && child->GetComponentInChildren<SkewedImage>())
                flying.push_back(child);
        return flying;
    }
};

TEST_F(ChatScenesTest, AnIncomingSmilePopsUpAtItsSendersSeat) {
    Open(ChatDemo::SmileScene);
    Advance(1.1); // The smiles came 0.1 s in.
    // The reference cast throws if the seat carries another kind of smile view, so a wrong set-up
    // ends the test here.
    auto& left = dynamic_cast<PlayerSmileView&>(*Seat("Seat Left").SmileView);
    auto& bot = dynamic_cast<PlayerSmileView&>(*Seat("Seat Bot").SmileView);
    ASSERT_TRUE(left.Rect->GetGameObject().ActiveSelf());
    EXPECT_EQ(left.Image->GetSprite()->Name, "smile_love");
    // Checked as a range, as the smile is about 1 s into its animation and the exact scale is not
    // what matters.
    const float scale = left.Rect->LocalScale().x;
    EXPECT_GT(scale, 0.9f);
    EXPECT_LT(scale, 1.05f);
    EXPECT_FLOAT_EQ(left.Image->GetColor().a, 1);
    EXPECT_FALSE(bot.Rect->GetGameObject().ActiveSelf()) << "the user sent nothing";
}

TEST_F(ChatScenesTest, GiftsFlyFromTheirSendersSeatOrFromBelowTheMiddle) {
    Open(ChatDemo::FlightsScene);
    Advance(0.5); // Launched 0.1 s in; each still at its start.
    const Quorvane& table = *Quorvane::Instance;
    Vector3 middle = table.ChatUserGiftAnimatorMid->GetTransform().Position();
    middle.y -= 76;
    // Positions are rounded to whole units so that float noise does not matter, and compared
    // without order because the order of the canvas's children means nothing here.
    std::vector<std::pair<int, int>> starts;
    for (GameObject* flight : Flights()) {
        const Vector3 at = flight->GetTransform().Position();
        starts.emplace_back(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    }
    const auto rounded = [](Vector3 at) {
        return std::pair{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))};
    };
    EXPECT_THAT(starts, UnorderedElementsAre(rounded(Seat("Seat Left").UserGiftDestination()),
                                             rounded(Seat("Seat Bot").UserGiftDestination()), rounded(middle)));
    // 0.5 + 3.4 = 3.9 s after opening, about 3.8 s after the launch.
    Advance(3.4);
    EXPECT_TRUE(Flights().empty());
}

} // namespace
} // namespace qv::test
