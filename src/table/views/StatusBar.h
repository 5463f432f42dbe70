#pragma once

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "table/views/StatusBarMessage.h"

#include <string>
#include <vector>

namespace qv {

// The table's feed of one-line messages: the newest comes in at the bottom and pushes the older ones up.
class StatusBar : public platform::Component {
public:
    platform::Ref<platform::GameObject> StatusMessageTemplate; // Switched off; carries a `StatusBarMessage`.
    bool LinesFitText = false; // Each line as high as its wrapped text; else as high as the template.
    platform::Ref<platform::RectTransform> ContainerTransform;
    platform::Transient<std::vector<platform::Ref<StatusBarMessage>>> Messages; // Oldest first.
    float DeltaPosY = 21;

    // Places the line on the next frame, once its text has its height.
    virtual void AddMessage(const std::string& text);

    StatusBarMessage& InstantiateStatusMessage(platform::Vector2 newPos);

    // The line is gone from the bar.
    void Forget(const StatusBarMessage& message);

private:
    platform::Routine AddMessageEnum(std::string text);
};

} // namespace qv
