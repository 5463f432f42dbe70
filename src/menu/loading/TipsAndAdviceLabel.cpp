/*
 * Builds a translation key from a random number counted from 1 and puts the translated hint on the
 * label, if one is set.
 */
#include "menu/loading/TipsAndAdviceLabel.h"

#include "platform/base/Random.h"
#include "platform/text/Localization.h"

namespace qv {

using namespace platform;

void TipsAndAdviceLabel::UpdateLabel() {
    if (AdviceLabel)
        AdviceLabel->SetText(
            Translate("HintsAndPhrases/LoadingScreen/Hint" + std::to_string(Random::Range(1, AdviceCount + 1))));
}

} // namespace qv
