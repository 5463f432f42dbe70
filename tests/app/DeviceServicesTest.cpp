/*
 * Installs the device services from a parsed command line, then calls them as the game would. The
 * launch link, the gallery folder and the picture to pick must each reach their service.
 */
#include "app/DeviceServices.h"
#include "platform/data/TempFolder.h"
#include "platform/native/DeepLinks.h"
#include "platform/native/Gallery.h"
#include "platform/native/SignInProviders.h"
#include "support/Harness.h"
#include "support/Pictures.h"

namespace qv::test {

namespace {

using namespace platform;
using DeviceServicesTest = Harness;

TEST_F(DeviceServicesTest, TheCommandLineReachesTheServicesAndNoSignInHangs) {
    const TempFolder pictures;
    InstallDeviceServices(CommandLine::Parse(
        {"--link", "https://game.test/invite?data=e30=", "--gallery", pictures.Path(), "--pick", "me.png"}));
    EXPECT_EQ(Service<DeepLinks>().LaunchLink, "https://game.test/invite?data=e30=");

    // The three callbacks share one list, so the final check proves that each answers exactly once
    // and in the order of the calls. A sign-in that cannot work must answer with an error, or its
    // caller would wait for ever.
    std::vector<std::string> answers;
    Service<Gallery>().PickImage("", "", [&](auto& path) { answers.push_back(path.value_or("")); });
    Service<Gallery>().SaveImage(SolidPng(2, 2), "Album", "a.png", [&](bool, auto& path) { answers.push_back(path); });
    Service<AppleSignIn>().SignIn([&](const SignInResult& result) { answers.push_back(result.Error); });
    Step();
    EXPECT_THAT(answers, testing::ElementsAre("me.png", (pictures / "Album/a.png").string(),
                                              testing::HasSubstr("not available")));
}

} // namespace

} // namespace qv::test
