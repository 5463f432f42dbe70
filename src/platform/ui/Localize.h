#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace qv::platform {

// Keeps the text on its object in the current language. An empty term, or "-", leaves that side of the text alone.
class Localize : public Component {
public:
    // The term of a text that stays as it was given, in every language.
    static constexpr std::string_view FixedText = "-";

    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);

    // Names the font: its translation where it has one, else itself.
    const std::string& SecondaryTerm() const { return _secondaryTerm; }
    void SetSecondaryTerm(std::string term);

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    std::string _term;
    std::string _secondaryTerm;
};

} // namespace qv::platform
