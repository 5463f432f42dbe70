#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace qv {

// A button's switches for music and sounds. Its picture shows the music's.
class SoundsOnOff : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    platform::SpritePtr soundOn;
    platform::SpritePtr soundOff;

    // For the scene's own use; nothing here reads them.
    platform::Ref<platform::Text> label;
    std::string labelOn;
    std::string labelOff;

    void SwitchMusic();
    void SwitchSounds();
    void UpdateImage();
    void OnEnabled() { UpdateImage(); }

private:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override { UpdateImage(); }
};

} // namespace qv
