#pragma once

#include "core/popups/PopupArgs.h"
#include "platform/scene/Component.h"

namespace qv {

class AuthStarter;

// Asks for consent to the end-user terms when the back end has a newer version than the one accepted.
class LicenseTermsBlock : public platform::Component {
public:
    platform::Ref<qv::AuthStarter> AuthStarter;
    platform::Ref<platform::GameObject> Block;

    void Check();
    void Confirm();
    void ShowLicenseTerms();
    void Show(const PopupArgsPtr& args);

    int Version() const { return _version; }
    int ServerVersion() const { return _ServerVersion; }

private:
    void ShowPopup();

    int _version = -1;
    int _ServerVersion = -1;
    bool _confirmed = false;
};

} // namespace qv
