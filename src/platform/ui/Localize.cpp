/*
 * Puts translations into the Text on the same object, and again on each language change while it
 * is enabled. Setting either term applies both at once, and without a Text nothing happens.
 */
#include "platform/ui/Localize.h"

#include "platform/scene/Description.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"

namespace qv::platform {

namespace {

bool IsSet(const std::string& term) {
    return !term.empty() && term != Localize::FixedText;
}

} // namespace

void Localize::SetTerm(std::string term) {
    _term = std::move(term);
    Apply();
}

void Localize::SetSecondaryTerm(std::string term) {
    _secondaryTerm = std::move(term);
    Apply();
}

std::string Localize::Describe() const {
    return Description().Quote("term", _term);
}

void Localize::OnEnable() {
    Service<Localization>().LanguageChanged.Subscribe(this, &Localize::Apply);
    Apply();
}

void Localize::OnDisable() {
    Service<Localization>().LanguageChanged.Unsubscribe(this);
}

void Localize::Apply() {
    Text* text = GetComponent<Text>();
    if (!text)
        return;
    // An unset or fixed term leaves the present text alone.
    if (IsSet(_term))
        text->SetText(Translate(_term));
    // The secondary term chooses the font: its translation if the term is known, otherwise the
    // term itself as the font's name.
    if (IsSet(_secondaryTerm))
        text->FontName = Service<Localization>().HasTerm(_secondaryTerm) ? Translate(_secondaryTerm) : _secondaryTerm;
}

} // namespace qv::platform
