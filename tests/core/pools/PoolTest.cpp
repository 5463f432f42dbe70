/*
 * Exercises a pool of named objects from setup to teardown. PoolSetup receives the descriptions
 * and Initialize builds the copies, after which PoolManager hands them out through static calls,
 * so BuildCards has to come before a Take that should succeed. The tests cover growth, reuse, bad
 * descriptions, destroyed objects and components that behave differently on a pooled copy.
 */
#include "core/pools/PoolSetup.h"
#include "core/pools/RecycleAfterTime.h"
#include "platform/animation/Animator.h"
#include "support/Geometry.h"
#include "support/Harness.h"

#include <set>

namespace qv::test {
namespace {

using namespace platform;

class PoolTest : public Harness {
protected:
    void BuildCards(int count) {
        setup->AddPoolPart({"Card", sample, count, true});
        setup->Initialize();
    }
    static GameObject* Take() { return PoolManager::GetObject("Card"); }
    // Looks at the first pool part, which is the card pool when BuildCards made the only one.
    static const auto& Entries() { return PoolManager::GetPoolParts().front().ferula->GetAllObjects(); }

    Ref<PoolObject> sample = Spawn<PoolObject>("Ace");
    Ref<PoolSetup> setup = Spawn<PoolSetup>("Setup");
};

TEST_F(PoolTest, GrowsByOneCopyOfItsFirstObjectOnlyWhenItRunsDry) {
    BuildCards(50);
    // A set of pointers exposes an object handed out twice: 50 takes and the extra one must give
    // 51 entries.
    std::set<GameObject*> taken;
    for (int i = 0; i < 50; ++i)
        taken.insert(Take());
    EXPECT_EQ(Logs.Count("pool add object"), 0);
    // Moving the first object, which is already out, shows that the extra one is copied from it
    // and not from the sample.
    Entries().front()->GetTransform().SetPosition({7, 8, 0});

    GameObject* extra = Take();
    taken.insert(extra);
    EXPECT_EQ(taken.size(), 51u);
    EXPECT_EQ(extra->Path(), "Pool/Ace");
    EXPECT_TRUE(extra->ActiveSelf());
    EXPECT_THAT(extra->GetTransform().Position(), IsAt(7, 8));

    // A returned object is preferred to growth, so the size stays at 51 and the log still has a
    // single entry. Unlike the grown copy, which sits under Pool, the reused one has no parent.
    Entries()[20]->ReturnToPool();
    GameObject* again = Take();
    EXPECT_EQ(again, &Entries()[20]->GetGameObject());
    EXPECT_EQ(again->Parent(), nullptr);
    EXPECT_EQ(Entries().size(), 51u);
    EXPECT_EQ(Logs.Count("pool add object"), 1);
}

TEST_F(PoolTest, TheFirstDescriptionOfANameDecides) {
    EXPECT_EQ(Take(), nullptr);
    PoolObject& other = Spawn<PoolObject>("King");
    // The first entry of a name counts even when its sample is null, so the second Unset cannot
    // repair it. Both cards are copies of Ace, the second one made by growth.
    setup->pools = {{"Card", sample, 1}, {"Card", other, 1}, {"Unset", nullptr, 1}, {"Unset", other, 1}};
    // A pool of zero has no first object to copy, so it cannot grow and yields null.
    setup->AddPoolPart({"Empty", other, 0});
    setup->Initialize();
    EXPECT_EQ(Take()->Name(), "Ace");
    EXPECT_EQ(Take()->Name(), "Ace");
    for (const char* name : {"card", "Unset", "Empty"})
        EXPECT_EQ(PoolManager::GetObject(name), nullptr) << name;
}

TEST_F(PoolTest, AnObjectUnderASwitchedOffParentIsStillTakenAndADestroyedOneIsPassedOver) {
    BuildCards(2);
    Take()->DestroyImmediate();
    GameObject* second = Take();
    // The second card is still out. If the pool judged it by its effective state under the parent,
    // it would look free and be handed out again.
    Find("Pool").SetActive(false);
    EXPECT_THAT(Take(), testing::AllOf(testing::NotNull(), testing::Ne(second)));
}

TEST_F(PoolTest, ThePoolsEmptyWithTheirSetup) {
    BuildCards(3);
    const Ref<GameObject> card = Take();
    // This card becomes a child of the setup and is destroyed with it, while the other one
    // survives and merely loses its PoolObject.
    Take()->SetParent(&setup->GetGameObject());
    setup->GetGameObject().DestroyImmediate();
    EXPECT_EQ(card->GetComponent<PoolObject>(), nullptr);
    EXPECT_EQ(Take(), nullptr);
    EXPECT_EQ(PoolManager::GetPoolParts().size(), 1u);
}

TEST_F(PoolTest, APooledAnimatorStandsStill) {
    // The clip goes on the sample before the build so that the copy has an Animator too. The
    // sample plays it, the copy stays without a current clip.
    sample->GetGameObject().AddComponent<Animator>().AddClip(AnimationClip("idle"));
    BuildCards(1);
    const auto* animator = Take()->GetComponent<Animator>();
    Step();
    EXPECT_EQ(sample->GetComponent<Animator>()->CurrentClip(), "idle");
    EXPECT_EQ(animator->CurrentClip(), "");
}

TEST_F(PoolTest, TimedRecyclingCountsFromEachSwitchingOn) {
    sample->GetGameObject().AddComponent<RecycleAfterTime>();
    BuildCards(1);
    GameObject& plain = Spawn<RecycleAfterTime>().GetGameObject();
    // The plain object was switched on at 0 and the card at 0.5. At 1.0 only the plain one is off,
    // and the card follows by 1.5.
    Advance(0.5);
    GameObject& card = *Take();
    Advance(0.5);
    EXPECT_FALSE(plain.ActiveSelf());
    EXPECT_TRUE(card.ActiveSelf());
    Advance(0.5);
    EXPECT_FALSE(card.ActiveSelf());
    EXPECT_EQ(card.Parent(), nullptr);
}

} // namespace
} // namespace qv::test
