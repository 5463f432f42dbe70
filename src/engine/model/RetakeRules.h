#pragma once

#include "engine/model/GameRules.h"

#include <string_view>

namespace qv {

// A reason to throw a deal in: its name in commands and in the rules' JSON, and the option that allows it.
struct RetakeRule {
    std::string_view Name;
    bool RuleOptions::*Option;
};

struct RetakeRules {
    static constexpr RetakeRule HandLess13{"hand_less_13", &RuleOptions::RetakeHandLess13};
    static constexpr RetakeRule Hand3Nines{"hand_3_nines", &RuleOptions::Retake3Nines};
    static constexpr RetakeRule Hand4NinesFinal{"hand_4_nines_final", &RuleOptions::Retake4NinesFinal};
    static constexpr RetakeRule Hand4Jack{"hand_4_jack", &RuleOptions::RetakeHand4Jack};
    static constexpr RetakeRule WidowLess5{"widow_less_5", &RuleOptions::RetakeWidowLess5};
    static constexpr RetakeRule Widow3Nines{"widow_3_nines", &RuleOptions::RetakeWidow3Nines};
    static constexpr RetakeRule Widow3Jack{"widow_3_jack", &RuleOptions::RetakeWidow3Jack};

    static constexpr RetakeRule All[] = {HandLess13, Hand3Nines,  Hand4NinesFinal, Hand4Jack,
                                         WidowLess5, Widow3Nines, Widow3Jack};
};

} // namespace qv
