#pragma once

#include "gameend/scoretable/SpriteArraysDictionary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

#include <array>

namespace qv {

// A number in hundredths drawn with one decimal out of digit pictures: 4567 reads 45,6.
class FloatView : public platform::Component {
public:
    platform::Ref<SpriteArraysDictionary> Sprites;
    platform::Ref<platform::Image> num0; // The sign.
    platform::Ref<platform::Image> num1;
    platform::Ref<platform::Image> num2;
    platform::Ref<platform::Image> num3;
    platform::Ref<platform::Image> num4;
    platform::Ref<platform::Image> num5;

    // Magnitudes above 99999 lose their leading digits.
    void Set(int num, int imageIndex);
    void SetOpacity(float value);

private:
    std::array<platform::Image*, 6> Images() const;
};

} // namespace qv
