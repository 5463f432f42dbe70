/*
 * Settles the end-user terms before the sign-in may begin. Check compares the accepted version
 * with the back end's, then either opens the popup or lets the start scene go on. Confirm stores
 * the new version and goes on from the popup, so both paths end in ContinueStart.
 */
#include "accounts/start/LicenseTermsBlock.h"

#include "accounts/start/AuthStarter.h"
#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/Engine.h"
#include "platform/native/UrlOpener.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void LicenseTermsBlock::Check() {
    _version = Managers::Instance()->Preferences()->LicenseTermsVersion();
    // A negative stored version means that no terms have been accepted yet.
    const bool firstRun = _version < 0;
    QDebug::Log(firstRun ? "LicenseTermsBlock GetLicenseTermsVersion 1" : "LicenseTermsBlock GetLicenseTermsVersion 2");
    Managers::Instance()->Http()->GetLicenseTermsVersion(
        [self = Ref<LicenseTermsBlock>(this), firstRun](const HttpResponseResult& result,
                                                        const std::optional<LicenseTermsVersionVersion>& version) {
            if (!self)
                return;
            if (firstRun) {
                // On a first run the popup opens even if the request failed; _ServerVersion then
                // keeps its -1.
                if (result.Success && version)
                    self->_ServerVersion = version->Version;
                self->ShowPopup();
                return;
            }
            // With version 3 accepted, a reply of 4 asks again, while a reply of 3 or a failed
            // request goes on without asking.
            if (result.Success && version && version->Version > self->_version) {
                self->_ServerVersion = version->Version;
                self->ShowPopup();
                return;
            }
            if (self->AuthStarter)
                self->AuthStarter->ContinueStart();
        });
}

void LicenseTermsBlock::ShowPopup() {
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(PopupType::LicenseTermsVersion);
}

void LicenseTermsBlock::Confirm() {
    // A second press would otherwise continue the start again and send another token check.
    if (_confirmed)
        return;
    _confirmed = true;
    // If the version is unknown nothing is stored, so the next start asks again.
    if (_ServerVersion > 0)
        Managers::Instance()->Preferences()->SetLicenseTermsVersion(_ServerVersion);
    if (AuthStarter)
        AuthStarter->ContinueStart();
}

void LicenseTermsBlock::ShowLicenseTerms() {
    const GameSettings* settings = Managers::Instance()->Settings();
    if (settings && !settings->LicenseTermsUrl.empty())
        Service<UrlOpener>().Open(settings->LicenseTermsUrl);
}

void LicenseTermsBlock::Show(const PopupArgsPtr&) {
    if (Block)
        Block->SetActive(true);
}

} // namespace qv
