#pragma once

#include "core/popups/PopupArgs.h"
#include "core/popups/PopupType.h"
#include "core/popups/animations/PopupAnim.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"

#include <string>

namespace qv {

// A dialog, listed in the scene's `PopupController` and opened through it.
class Popup : public platform::Component {
public:
    PopupEvent OnShow;
    PopupEvent OnUpdate;
    platform::Event<> OnHide;

    // Without an animation the popup switches its container on and off and plays the two clips.
    platform::Ref<PopupAnim> Animation;
    bool IsStopGame = true; // Blocks input to the card table while open.
    int BlackoutType = 1;   // 1 or 2; anything else asks for no blackout.
    platform::Ref<platform::RectTransform> Container;
    std::string OpenClip = "gui_window_open";
    std::string CloseClip = "gui_window_close";

    explicit Popup(PopupType type = PopupType::None) : _type(type) {}

    PopupType Type() const { return _type; }
    bool IsOpen() const { return *_isOpened; }

    // The immediate forms are never refused and raise their event also when the state does not change.
    virtual void ShowImmediately(const PopupArgsPtr& args);
    virtual void Show(const PopupArgsPtr& args);
    virtual void Show(const PopupArgsPtr& args, const platform::RectTransform& sourceRect);
    virtual void UpdatePopup(const PopupArgsPtr& args) { OnUpdate.Raise(args); }
    virtual void Hide();
    virtual void HideImmediately();

    std::string Describe() const override;

protected:
    // A derived popup fills itself here, after `OnShow`.
    virtual void Init(const PopupArgsPtr&) {}

    // The show and hide of a popup without an animation.
    virtual void PlayTweenShow();
    virtual void PlayTweenShowImmediately() { Popup::PlayTweenShow(); }
    virtual void PlayTweenHide();

    // Tells the controller when the state changes.
    void SetOpen(bool open);
    // The two halves of `SetOpen`, for a popup that has something to do between them.
    void MarkOpen(bool open) { _isOpened = open; }
    void TellController(bool opened) const;

private:
    void ShowFrom(const PopupArgsPtr& args, const platform::RectTransform* sourceRect);
    void FinishShow(const PopupArgsPtr& args);
    bool CheckContainer() const;

    PopupType _type;
    platform::Sequence _sequence;
    platform::Transient<bool> _isOpened;
};

} // namespace qv
