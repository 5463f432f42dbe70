/*
 * Renders the prepared table at three screen sizes and samples five pixels of the captured frame,
 * so a cloth that stops short of a corner shows up as a wrong colour.
 */
#include "TableFixture.h"

#include "core/screen/CameraScaler.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Builders.h"
#include "support/Pixels.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace testing;

class TableSkinTest : public TableFixture {};

// The cloth is green and fills the frame to its corners, on a wide screen and on a 4:3 one.
TEST_F(TableSkinTest, TheClothFillsTheWholeFrame) {
    for (const auto& [width, height] : {std::pair{1138, 640}, std::pair{1280, 960}, std::pair{1600, 720}}) {
        Restart();
        Service<Screen>().SetSize(width, height);
        StartOnline();
        Camera& camera = ui::AddCamera();
        camera.OrthographicSize = CameraScaler::SafeHeightExpand640() / 2;
        initiator->TablesRoot->GetTransform().SetPosition({0, 0, 500});
        table->UpdateGame(MakeCommand(qv::GameState::PrepareGame));
        Step();
        const TexturePtr shot = Service<ScreenCapture>().CaptureScreen();
        ASSERT_TRUE(shot);
        // Green must beat red by more than 0.05 but blue by any margin, so a grey pixel with equal
        // channels doesn't pass as cloth.
        const auto isCloth = [](Color color) { return color.g > color.r + 0.05f && color.g > color.b; };
        // Samples sit one pixel inside the border: in a shot 1138 wide, the right-hand ones are at
        // x = 1136, next to the last column, 1137.
        for (const auto& [x, y] :
             {std::pair{1, 1}, std::pair{shot->Width - 2, 1}, std::pair{1, shot->Height - 2},
              std::pair{shot->Width - 2, shot->Height - 2}, std::pair{shot->Width / 2, shot->Height / 2}})
            EXPECT_TRUE(isCloth(PixelAt(*shot, x, y))) << width << "x" << height << " at " << x << ", " << y;
    }
}

} // namespace
} // namespace qv::test
