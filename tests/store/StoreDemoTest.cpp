#include "app/demo/StoreDemo.h"
#include "store/AdsMediationManager.h"

#include "platform/scene/SceneManager.h"
#include "support/ClientHarness.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// The demo scenes that the screens tool pictures show what they are named after.
class StoreDemoTest : public ClientHarness {};

TEST_F(StoreDemoTest, TheAdSceneShowsAVideo) {
    LogCapture logs;
    ASSERT_TRUE(Service<SceneManager>().LoadImmediate(StoreDemo::AdScene));
    Step(40);
    EXPECT_TRUE(logs.Contains("AdsManager ShowRewardedAd: shop_chips"));
    EXPECT_NE(GameObject::FindInScene("Ad Overlay"), nullptr) << "the video's stand-in is on screen";
}

} // namespace
} // namespace qv::test
