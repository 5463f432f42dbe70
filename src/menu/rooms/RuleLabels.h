#pragma once

#include "engine/model/GameRules.h"
#include "platform/math/Color.h"
#include "platform/ui/Text.h"

namespace qv {

// The five value labels of a set of rules: each the term of its value, golden at the default and white otherwise.
struct RuleLabels {
    platform::Ref<platform::Text> GoldenRoundsValue;
    platform::Ref<platform::Text> AceMarriageValue;
    platform::Ref<platform::Text> AutoFallValue;
    platform::Ref<platform::Text> BidsTypeValue;
    platform::Ref<platform::Text> Win1001Value;

    // A golden round other than 0 or 1 leaves its label as it was.
    void Draw(const GameRules& rules, platform::Color golden, platform::Color white) const;
};

} // namespace qv
