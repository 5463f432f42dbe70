#pragma once

#include "platform/graphics/Visual.h"

namespace qv {

// Fades a picture in while active; otherwise fades it out and then disables it.
class Highlight : public platform::Component {
public:
    bool IsActive = false;
    float MaxAplha = 0.4f;
    float Speed = 3; // Alpha per second.

    void SetActive(bool active);

    // Hides the picture at once. The fade runs down unseen, so an activation right after starts from what is left.
    void SetDefaultState();

protected:
    virtual platform::Visual& Target() const = 0;
    void Update() override;

private:
    float _highlightAlpha = 0;
    float _lastHighlightAlpha = 0;
};

} // namespace qv
