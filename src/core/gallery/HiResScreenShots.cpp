/*
 * Renders a camera at the end of a frame, crops the picture, encodes it as PNG in the background
 * and saves it to the gallery. takeHiResShot marks a shot as due: TakeHiResShot sets it and starts
 * a routine, which clears it after the capture. Saved reports the outcome, at once when there is
 * no picture and otherwise from the gallery's callback.
 */
#include "core/gallery/HiResScreenShots.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/DataFolder.h"
#include "platform/graphics/Screen.h"
#include "platform/native/Gallery.h"
#include "platform/render/ScreenCapture.h"
#include "platform/text/Culture.h"
#include "platform/time/BackgroundWork.h"

#include <algorithm>
#include <cctype>

namespace qv {

using namespace platform;

namespace {

constexpr const char* Album = "Dovra";

// Keeps a size that is whole but for rounding from being truncated to the pixel below.
constexpr Vector2 RoundingSlack{0.01f, 0.01f};

// The name becomes the end of a path, so separators are refused, and so is a leading dot, which
// rules out "..". "shot 1.png" passes; "a/b.png" and an empty name do not, and the caller then
// uses the time.
bool IsPlainFileName(std::string_view name) {
    // Takes an unsigned char because isalnum is undefined for negative values, which a plain char
    // can hold.
    const auto isPlain = [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == ' ';
    };
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

std::string NameFromTime() {
    // The time is UTC and goes down to the second, so 14:07:09 ends the name in 140709.
    return Culture::Invariant().FormatDate(Service<Clock>().UtcNow(), "'screenshot_'yyyyMMddHHmmss'.png'");
}

} // namespace

void HiResScreenShots::TakeHiResShot(std::string_view localPatch) {
    // Comes before the shot is marked as due, so that an OnEnable set off here does not start a
    // routine for it as well.
    GetGameObject().SetActive(true);
    _localPatch = IsPlainFileName(localPatch) ? std::string(localPatch) : NameFromTime();
    SetShotDue(true);
    StartRoutine(ShootAtEndOfFrame());
}

// Follows the name of the latest shot; the two size arguments have no effect.
std::string HiResScreenShots::ScreenShotPatch(int, int) const {
    return Service<DataFolder>().Path() / _localPatch;
}

void HiResScreenShots::HandleMediaSaveCallback(bool success, const std::string& path) {
    if (!success)
        Log::Error("HiResScreenShots HandleMediaSaveCallback error. path: " + path);
}

// A shot that was asked for under a parent that is off is still due.
void HiResScreenShots::OnEnable() {
    if (takeHiResShot)
        StartRoutine(ShootAtEndOfFrame());
}

Routine HiResScreenShots::ShootAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    // More than one routine can be waiting for the same shot, since OnEnable starts one too. The
    // first clears the mark and the others end here.
    if (!takeHiResShot)
        co_return;
    // Sets the sizes that Capture reads, anew for each shot, as the screen may have changed.
    FitToScreen();
    Save(Capture());
    // Only after the capture, so that the target objects are still on while the camera renders.
    SetShotDue(false);
}

void HiResScreenShots::FitToScreen() {
    const Vector2 screen = Service<Screen>().Size();
    // Keeps the screen's proportions: 1000 by 2000 with a maxHeight of 1000 gives 500 by 1000.
    resWidth = useMaxHeight ? screen.x * maxHeight / screen.y : screen.x;
    resHeight = useMaxHeight ? maxHeight : screen.y;
    if (cutWidht) {
        // Derives the width from the area's height in pixels and centres it. For 1000 by 2000, an
        // areaHeight of 0.5 and a cutWidhtCoeff of 0.8 make it 800 pixels wide, so areaWidth is
        // 0.8 and areaX 0.1.
        areaWidth = resHeight * areaHeight * cutWidhtCoeff / resWidth;
        areaX = (1 - areaWidth) / 2;
    }
}

TexturePtr HiResScreenShots::Capture() const {
    if (!cameraForScrenShots)
        return nullptr;
    const TexturePtr view = Service<ScreenCapture>().RenderCamera(*cameraForScrenShots, static_cast<int>(resWidth),
                                                                  static_cast<int>(resHeight));
    const Vector2 size{resWidth, resHeight};
    const Rect area =
        Rect::From(size * Vector2{areaX, areaY} + RoundingSlack, size * Vector2{areaWidth, areaHeight} + RoundingSlack);
    // A null picture is passed on, and Save turns it into a reported failure.
    return view ? ScreenCapture::ReadPixels(*view, area) : nullptr;
}

void HiResScreenShots::Save(const TexturePtr& picture) const {
    if (!picture) {
        Log::Error("HiResScreenShots: no picture; the camera is missing or the area is empty");
        return Saved.Raise(false);
    }
    Log::Info("Save screenshot");
    // Encoding a large picture takes longer than a frame; the picture is this shot's own.
    const Ref<const HiResScreenShots> self = this;
    // The work holds its own reference to the picture, and the name is copied, because another
    // shot may change _localPatch while this one is being encoded.
    Service<BackgroundWork>().Run([picture] { return EncodePng(*picture); },
                                  [self, name = _localPatch](Bytes file) {
                                      Service<Gallery>().SaveImage(file, Album, name,
                                                                   [self](bool success, const std::string& path) {
                                                                       HandleMediaSaveCallback(success, path);
                                                                       // The component may be gone when the gallery
                                                                       // answers; a failure is still logged then, but
                                                                       // nothing is raised.
                                                                       if (self)
                                                                           self->Saved.Raise(success);
                                                                   });
                                  });
}

// Changes the mark and the target objects together; empty entries in the list are skipped.
void HiResScreenShots::SetShotDue(bool due) {
    takeHiResShot = due;
    for (GameObject* target : targetObjects)
        if (target)
            target->SetActive(due);
}

} // namespace qv
