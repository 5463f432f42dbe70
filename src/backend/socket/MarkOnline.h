#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace qv {

// A debug label at the top right of the screen: whether the socket is up. Only in debug mode, and only one.
class MarkOnline : public platform::Component {
public:
    static inline platform::Ref<MarkOnline> instance;

    // The label on a canvas above everything, in the rectangle x = screen width - 80, y = 0, 100 by 20 pixels.
    static MarkOnline& Build();

    platform::Ref<platform::Text> Label;

    bool IsOnline() const { return _isOnline; }

protected:
    void Awake() override; // As soon as it is built, so that a scene loaded at once keeps it.
    void Update() override;
    void OnDestroy() override;

private:
    void SetOnline() { _isOnline = true; }
    void SetOffline() { _isOnline = false; }

    bool _isOnline = false;
    bool _subscribed = false;
};

} // namespace qv
