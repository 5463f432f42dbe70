#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace qv {

// An on/off switch with a sliding knob. It raises nothing: its owner reads `IsOn` after the click.
class SimpleIOSToggle : public platform::Component {
public:
    platform::Ref<platform::RectTransform> Toggle; // The knob.
    float OnX = 0;
    float OffX = 0;
    platform::Ref<platform::Image> BackOn;
    platform::Ref<platform::Image> BackOff;

    bool IsOn() const { return _isOn; }

    // These three show the state at once.
    void SetIsOn(bool on);
    void Prepare() { UpdateToggle(); }
    void UpdateToggle();

    // Flips the state and slides to it.
    void Switch();

    // The motion alone.
    void PlayOn() { Play(true); }
    void PlayOff() { Play(false); }

    std::string Describe() const override;

private:
    void Start() override { Prepare(); }
    void Play(bool on);

    bool _isOn = true;
    platform::Sequence _sequence;
};

} // namespace qv
