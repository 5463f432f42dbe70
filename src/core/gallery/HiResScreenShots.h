#pragma once

#include "platform/base/Event.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Saves what a camera sees into the device's gallery. The picture is taken at the end of the frame and encoded on
// another thread; the gallery has it a few frames later.
class HiResScreenShots : public platform::Component {
public:
    platform::Ref<platform::Camera> cameraForScrenShots;
    std::vector<platform::Ref<platform::GameObject>> targetObjects; // On only while a shot is taken.

    // The view is rendered in the screen's proportions: this high, or as large as the screen.
    bool useMaxHeight = true;
    float maxHeight = 520;

    // What is kept of the view, in fractions of it from the bottom left.
    float areaX = 0;
    float areaY = 0;
    float areaWidth = 1;
    float areaHeight = 1;

    // Centres the area and makes it `cutWidhtCoeff` times as wide as it is high.
    bool cutWidht = false;
    float cutWidhtCoeff = 1;

    // Once the gallery has answered for a shot: whether it was saved.
    platform::Event<bool> Saved;

    // The size of the last shot's view.
    float resWidth = 1136;
    float resHeight = 640;

    // Takes the shot at the end of this frame. `localPatch` is a plain file name such as "scores.png"; anything else
    // is replaced by a name made of the time.
    void TakeHiResShot(std::string_view localPatch);

    // The file name within the data folder, whatever the size.
    std::string ScreenShotPatch(int width, int height) const;

    static void HandleMediaSaveCallback(bool success, const std::string& path);

private:
    void OnEnable() override;

    platform::Routine ShootAtEndOfFrame();
    void FitToScreen();
    platform::TexturePtr Capture() const;
    void Save(const platform::TexturePtr& picture) const;
    void SetShotDue(bool due);

    bool takeHiResShot = false;
    std::string _localPatch = "unname.png";
};

} // namespace qv
