/*
 * Fetches the text from the localisation service on each call; no translation is cached here.
 */
#include "gameend/scorelist/ScoreTerms.h"

#include "platform/Engine.h"
#include "platform/text/Localization.h"

namespace qv {

std::string ScoreTerms::Translate(const char* term) {
    return platform::Service<platform::Localization>().GetTranslation(term);
}

} // namespace qv
