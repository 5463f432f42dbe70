/*
 * Builds the panel on which the declarer takes the widow, surrenders or claims a retake, and sends
 * the choice to the table singleton. Show keeps the rule and uses it to choose the second button
 * and the hint; the retake button later reads the kept rule. Every button closes the panel,
 * whether or not there was a table to send to.
 */
#include "table/panels/WidowControl.h"

#include "platform/scene/GameObject.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builders.h"
#include "table/Quorvane.h"

namespace qv {

using namespace platform;

namespace {

// The term's text, or none when no table has it or it is blank.
std::optional<std::string> KnownText(std::string_view term) {
    auto& localization = Service<Localization>();
    if (!localization.HasTerm(term))
        return std::nullopt;
    std::string text = localization.GetTranslation(term);
    // A term that exists but holds only spaces, tabs or line breaks counts as missing, so that
    // HintFor falls back to the default hint instead of showing an empty rule.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return std::nullopt;
    return text;
}

constexpr platform::Vector2 PanelSize{520, 190};
constexpr platform::Vector2 ButtonSize{220, 70};

} // namespace

WidowControl& WidowControl::Build(int sortingOrder) {
    using namespace platform::ui;
    Canvas& canvas = AddCanvas("Widow Panel", sortingOrder, {1138, 640});
    auto& panel = canvas.GetGameObject().AddComponent<WidowControl>();
    Image& card = AddPanel(canvas, "Panel", At({0, -170}, PanelSize));
    panel.HintLabel = AddLabel(card, "Hint", At({0, 45}, {480, 80}));
    AddButton(card, "Take", At({-125, -45}, ButtonSize), Term("GamePlay/Table/WidowControl/Take"))
        .Clicked.Wire(&panel, &WidowControl::TakeWidow);
    GameObject& surrender = AddBox(card, "Surrender");
    panel.SurrenderContainer = surrender;
    AddButton(surrender, "Button", At({125, -45}, ButtonSize), Term("GamePlay/Table/WidowControl/Surrender"),
              Theme::Secondary)
        .Clicked.Wire(&panel, &WidowControl::Surrender);
    // Shares its place, {125, -45}, with the surrender button, so the two boxes must not be active
    // together. It starts switched off, which matches what Show sets when there is no rule.
    GameObject& retake = AddBox(card, "Retake");
    panel.RetakeContainer = retake;
    AddButton(retake, "Button", At({125, -45}, ButtonSize), Term("GamePlay/Table/WidowControl/Retake"),
              Theme::Secondary)
        .Clicked.Wire(&panel, &WidowControl::Retake);
    retake.SetActive(false);
    auto& anim = canvas.GetGameObject().AddComponent<WarningPopupAnimation>();
    anim.ContentRect = card.GetRectTransform();
    anim.ContentGroup = card.GetGameObject().AddComponent<CanvasGroup>();
    // The panel starts closed; the content rect and group are assigned first because they are what
    // the animation works on.
    anim.HideImmediately();
    panel.Anim = anim;
    return panel;
}

std::string WidowControl::HintFor(const std::string& rule) {
    if (const auto text = KnownText("Common/Rules/Retake/" + rule))
        return Translate("GamePlay/Table/RetakeControl/Hint", *text);
    return Translate("GamePlay/Table/RetakeControl/HintDefault");
}

void WidowControl::Show(const std::optional<std::string>& rule) {
    // Replaces the rule of the previous Show, also with none, so that an old rule cannot be
    // claimed later.
    _rule = rule;
    const bool retake = rule.has_value();
    if (SurrenderContainer)
        SurrenderContainer->SetActive(!retake);
    if (RetakeContainer)
        RetakeContainer->SetActive(retake);
    if (retake && HintLabel)
        HintLabel->SetText(HintFor(*rule));
    // On an open panel the buttons and the hint change in place, without a second opening.
    if (Anim && !Anim->IsOpened())
        Anim->Show();
}

void WidowControl::TakeWidow() {
    if (Quorvane* table = Quorvane::Instance.Get())
        table->SendTakeWidow();
    Hide();
}

void WidowControl::Surrender() {
    if (Quorvane* table = Quorvane::Instance.Get())
        table->SendSurrender();
    Hide();
}

void WidowControl::Retake() {
    if (Quorvane* table = Quorvane::Instance.Get())
        table->SendRetake(_rule.value_or(std::string()));
    Hide();
}

void WidowControl::Hide() {
    if (Anim)
        Anim->Hide();
}

void WidowControl::SetDefaultState() {
    if (Anim)
        Anim->HideImmediately();
}

} // namespace qv
