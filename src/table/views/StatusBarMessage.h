#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <string>

namespace qv {

class StatusBar;

// One line of the status bar: rises to its place, stays for a while and fades out.
class StatusBarMessage : public platform::Component {
public:
    float Speed = 50;       // Units a second upwards.
    float AlphaTime = 0.5f; // Seconds of the fade.
    platform::Ref<platform::Text> TextMesh;
    platform::Ref<platform::RectTransform> ThisTransform;
    platform::Ref<qv::StatusBar> StatusBar;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    void MoveUp(float deltaY);
    void DestroyHimself();

    float DestinationPosY() const { return _destinationPosY; }
    bool IsMoving() const { return _moveOn; }
    bool IsFading() const { return _alphaOff; }

protected:
    void Update() override;

private:
    void Move();

    // Copied from the template, where they keep their first values.
    float _alphaTimer = -1;
    float _alphaOffTime = 3;
    std::string _text;
    bool _moveOn = false;
    bool _alphaOff = false;
    float _destinationPosY = 0;
    bool _firstMoveUp = true;
};

} // namespace qv
