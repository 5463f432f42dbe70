#pragma once

#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace qv {

// A random phrase that flies over a loading screen; its flight clip calls `ChangeText` for each new phrase.
class LoadingScreenFlyingText : public platform::Component {
public:
    static constexpr const char* FlightClip = "fly";

    platform::Ref<platform::Text> Label;
    platform::Ref<platform::Animation> Animation;
    int PhrasesCount = 6;

    void Run();
    void Stop();
    void ChangeText();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
};

} // namespace qv
