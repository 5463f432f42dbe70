#pragma once

#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"

namespace qv {

// Locks a button while one fill image runs out and the button's own fills up again.
class ButtonCooldown : public platform::Component {
public:
    platform::Ref<platform::Image> CooldownImage;
    platform::Ref<platform::Image> ButtonImage;
    float Duration = 1;
    platform::Ref<platform::Button> RelatedButton;

    // Starts over if it is running.
    void Run();

    // Ends a run now. A button that was locked for another reason stays locked.
    void Stop();

protected:
    void Start() override;

private:
    void ShowReady();
    void Finish();

    platform::Sequence _sequence;
};

} // namespace qv
