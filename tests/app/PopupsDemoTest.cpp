/*
 * Closes the three popups that the demo scene opens on its own, each by its own button, then opens
 * three again from the bar, counting them at the shared controller.
 */
#include "app/demo/PopupsDemo.h"

#include "core/popups/PopupController.h"
#include "platform/scene/SceneManager.h"
#include "support/ClientHarness.h"

namespace qv::test {
namespace {

using PopupsDemoTest = ClientHarness;

TEST_F(PopupsDemoTest, EveryPopupClosesByItsButtonAndOpensFromTheBar) {
    platform::Service<platform::SceneManager>().LoadImmediate(PopupsDemo::SceneName);
    Advance(1.1);
    EXPECT_EQ(PopupController::Instance->OpenCount(), 3);

    Press("Canvas/Popups/Username/Card/Name");
    Type("Иван");
    for (const char* button : {"Username/Card/Apply", "Message/Card/OK", "Rate Us/Card/Later"})
        Press(std::string("Canvas/Popups/") + button);
    Advance(0.3);
    EXPECT_EQ(PopupController::Instance->OpenCount(), 0);
    // Both the glass and the blackout must be off once the last popup has closed; either one left
    // active fails the check.
    EXPECT_FALSE(Find("Canvas/Blur/Glass").ActiveSelf() || Find("Canvas/Blackout/Image").ActiveSelf());

    for (const char* button : {"Name", "Message/Button", "Rate us"})
        Press(std::string("Canvas/Bar/Row/") + button);
    EXPECT_EQ(PopupController::Instance->OpenCount(), 3);
}

} // namespace
} // namespace qv::test
