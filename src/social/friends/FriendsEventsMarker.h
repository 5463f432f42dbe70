#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace qv {

// The badge with the number of friend events; hidden at 0 and while the friends feature is off.
class FriendsEventsMarker : public platform::Component {
public:
    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::Text> CountLabel;

    void UpdateMarkerValue();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

} // namespace qv
