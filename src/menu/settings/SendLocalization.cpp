/*
 * Turns a language change or a successful sign-in into at most one locale request. Both paths meet
 * in SendLocale, which compares the current language with the last one the back end accepted.
 */
#include "menu/settings/SendLocalization.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/Engine.h"
#include "platform/text/Localization.h"

namespace qv {

using namespace platform;

namespace {

std::string LocaleOf(QLanguage language) {
    switch (language) {
    case QLanguage::Georgian:
        return "ka";
    case QLanguage::English:
        return "en";
    // Languages other than Georgian and English are reported as Russian.
    default:
        return "ru";
    }
}

} // namespace

void SendLocalization::Start() {
    Service<Localization>().LanguageChanged.Subscribe(this, &SendLocalization::UpdateLanguage);
    Managers::Instance()->Auth()->PassedAuthorization.Subscribe(this, &SendLocalization::Auth_PassedAuthorization);
}

void SendLocalization::UpdateLanguage() {
    if (Managers::Instance()->Auth()->IsAuthorized())
        SendLocale();
}

void SendLocalization::Auth_PassedAuthorization(const HttpResponseResult& result) {
    if (result.Success)
        SendLocale();
}

void SendLocalization::SendLocale() {
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    const QLanguage language = preferences.CurrentLanguage();
    if (language == preferences.LastSendedLanguage())
        return;
    // The callback stores the language it sent, not the current one. If Georgian is sent and the
    // user picks English before the reply, Georgian is recorded and English still counts as
    // unreported.
    Managers::Instance()->Http()->UpdateLocale(LocaleOf(language), [language](const HttpResponseResult& result) {
        if (result.Success)
            Managers::Instance()->Preferences()->SetLastSendedLanguage(language);
    });
}

} // namespace qv
