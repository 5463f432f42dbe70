#include "core/text/widgets/ForceRefreshText.h"

#include "core/timing/BehaviourExtensions.h"

namespace qv {

namespace {

constexpr float RefreshDelay = 0.16f;

} // namespace

void ForceRefreshText::OnEnable() {
    const auto refresh = [this] { Refresh(); };
    BehaviourExtensions::RunDelayed(*this, refresh, RefreshDelay);
}

// The content is taken once, and again only after someone else has replaced it, as a change of language does.
void ForceRefreshText::Refresh() {
    if (!Text || (_initialText && Text->GetText() == *_initialText + "\n"))
        return;
    _initialText = Text->GetText();
    Text->SetText(*_initialText + "\n");
}

} // namespace qv
