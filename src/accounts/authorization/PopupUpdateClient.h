#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Shows the update popup whenever the back end refuses this client's version.
class PopupUpdateClient : public platform::Component {
public:
    void OpenMarketPage();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLegacyClient();
};

} // namespace qv
