/*
 * Opens a mailto link with the support address from the settings, a fixed subject and an empty
 * body; while there are no settings it does nothing.
 */
#include "core/text/widgets/SendEmail.h"

#include "core/managers/Managers.h"
#include "platform/Engine.h"
#include "platform/data/Encoding.h"
#include "platform/native/UrlOpener.h"

namespace qv {

using namespace platform;

void SendEmail::SendRecoverEmail() {
    if (const GameSettings* settings = Managers::Instance()->Settings())
        Service<UrlOpener>().Open("mailto:" + settings->SupportEmail + "?subject=" + MyEscapeURL("Question") +
                                  "&body=");
}

std::string SendEmail::MyEscapeURL(std::string_view text) {
    return PercentEncode(text);
}

} // namespace qv
