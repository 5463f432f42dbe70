/*
 * Builds and drives two panels, one for the discard and one for a retake offer, from a shared
 * template that makes the canvas, the card, the hint and the animation. Show stores the rule, and
 * a later button press passes the choice to the table singleton and closes the panel. Surrender,
 * Retake and Continue close it even when there is no table, after an error in the log. Discard is
 * the exception: it leaves the panel open when it could not send.
 */
#include "platform/base/Log.h"
#include "platform/ui/Builders.h"
#include "table/Quorvane.h"
#include "table/TableText.h"
#include "table/panels/DiscardControl.h"
#include "table/panels/RetakeControl.h"
#include "table/panels/RetakeHint.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 PanelSize{520, 190};
constexpr Vector2 ButtonSize{220, 70};
constexpr std::size_t DiscardCount = 2;

// Logs a missing table under the panel's name and returns null, so each caller has to test the
// result before it sends.
Quorvane* Table(std::string_view panel) {
    Quorvane* table = Quorvane::Instance;
    if (!table)
        Log::Error(std::string(panel) + ": no table to send the choice to");
    return table;
}

// Returns the panel and, through `card`, the image on which the caller then places its own
// buttons.
template <class Panel>
Panel& BuildPanel(const char* name, int sortingOrder, Image*& card) {
    Canvas& canvas = AddCanvas(name, sortingOrder, {1138, 640});
    auto& panel = canvas.GetGameObject().AddComponent<Panel>();
    card = &AddPanel(canvas, "Panel", At({0, -170}, PanelSize));
    Text& hint = AddLabel(*card, "Hint", At({0, 45}, {480, 80}), {}, {.Size = 24});
    hint.MinFontSize = 16; // A long rule's text wraps and, when it must, gets smaller.
    panel.HintLabel = hint;
    auto& anim = canvas.GetGameObject().AddComponent<WarningPopupAnimation>();
    anim.ContentRect = card->GetRectTransform();
    anim.ContentGroup = card->GetGameObject().AddComponent<CanvasGroup>();
    // Comes after the rect and the group are set, so that the animation has its content when it is
    // told to hide.
    anim.HideImmediately();
    panel.Anim = anim;
    return panel;
}

} // namespace

std::string RetakeHint(const std::string& rule) {
    // The rule is the last part of the key: a rule "R" looks up "Common/Rules/Retake/R". A text
    // that is found goes into the hint's format, while the default hint takes no argument.
    if (const std::optional<std::string> text = KnownTerm("Common/Rules/Retake/" + rule))
        return FormatTerm("GamePlay/Table/RetakeControl/Hint", *text);
    return FormatTerm("GamePlay/Table/RetakeControl/HintDefault");
}

DiscardControl& DiscardControl::Build(int sortingOrder) {
    Image* card = nullptr;
    auto& panel = BuildPanel<DiscardControl>("Discard Panel", sortingOrder, card);
    // Until a retake rule gives the panel its own hint.
    panel.HintLabel->SetText(FormatTerm("GamePlay/Table/DiscardControl/Hint"));
    AddButton(*card, "Discard", At({-125, -45}, ButtonSize), Term("GamePlay/Table/DiscardControl/Discard"))
        .Clicked.Wire(&panel, &DiscardControl::Discard);
    GameObject& surrender = AddBox(*card, "Surrender");
    panel.SurrenderContainer = surrender;
    AddButton(surrender, "Button", At({125, -45}, ButtonSize), Term("GamePlay/Table/DiscardControl/Surrender"),
              Theme::Secondary)
        .Clicked.Wire(&panel, &DiscardControl::Surrender);
    // This button lies exactly where the surrender's does, at {125, -45}, so only one of the two
    // boxes may be active. Show switches them by whether there is a rule.
    GameObject& retake = AddBox(*card, "Retake");
    panel.RetakeContainer = retake;
    AddButton(retake, "Button", At({125, -45}, ButtonSize), Term("GamePlay/Table/DiscardControl/Retake"),
              Theme::Secondary)
        .Clicked.Wire(&panel, &DiscardControl::Retake);
    retake.SetActive(false);
    return panel;
}

void DiscardControl::SetDefaultState() {
    if (Anim)
        Anim->HideImmediately();
}

void DiscardControl::Show(const std::optional<std::string>& rule) {
    _rule = rule;
    if (SurrenderContainer)
        SurrenderContainer->SetActive(!rule);
    if (RetakeContainer)
        RetakeContainer->SetActive(rule.has_value());
    if (rule && HintLabel)
        HintLabel->SetText(RetakeHint(*rule));
    if (Anim)
        Anim->Show();
}

void DiscardControl::Hide() {
    if (Anim)
        Anim->Hide();
}

void DiscardControl::Discard() {
    Quorvane* table = Table("DiscardControl");
    if (!table || !table->DiscardPlace)
        return;
    const CardList cards = table->DiscardPlace->GetDiscardCardValues();
    // With one card or none in the slots the press does nothing and the panel stays, so the player
    // can fill them and press again.
    if (cards.size() != DiscardCount)
        return;
    table->SendDiscard(cards);
    Hide();
}

void DiscardControl::Surrender() {
    if (Quorvane* table = Table("DiscardControl"))
        table->SendSurrender();
    Hide();
}

void DiscardControl::Retake() {
    if (Quorvane* table = Table("DiscardControl"); table && _rule)
        table->SendRetake(*_rule);
    Hide();
}

RetakeControl& RetakeControl::Build(int sortingOrder) {
    Image* card = nullptr;
    auto& panel = BuildPanel<RetakeControl>("Retake Panel", sortingOrder, card);
    AddButton(*card, "Retake", At({-125, -45}, ButtonSize), Term("GamePlay/Table/RetakeControl/Retake"))
        .Clicked.Wire(&panel, &RetakeControl::Retake);
    AddButton(*card, "Continue", At({125, -45}, ButtonSize), Term("GamePlay/Table/RetakeControl/Continue"),
              Theme::Secondary)
        .Clicked.Wire(&panel, &RetakeControl::Continue);
    return panel;
}

void RetakeControl::SetDefaultState() {
    if (Anim)
        Anim->HideImmediately();
}

void RetakeControl::Show(const std::string& rule) {
    _rule = rule;
    if (HintLabel)
        HintLabel->SetText(RetakeHint(rule));
    // A second Show while the panel is open changes the rule and the hint but does not start the
    // opening again.
    if (Anim && !Anim->IsOpened())
        Anim->Show();
}

void RetakeControl::Hide() {
    if (Anim)
        Anim->Hide();
}

void RetakeControl::Retake() {
    if (Quorvane* table = Table("RetakeControl"))
        table->SendRetake(_rule);
    Hide();
}

void RetakeControl::Continue() {
    if (Quorvane* table = Table("RetakeControl"))
        table->DontRetake();
    Hide();
}

} // namespace qv
