/*
 * Builds the first screen and hands its widgets to AuthStarter, which holds the progress bar, the
 * captions and the number labels. The starter shares one object with the sign-in checks and the
 * licence terms component, and the starter and the terms point at each other. The terms popup
 * comes last, since it needs both the popup controller and the terms component. Nothing here
 * starts the download or the sign-in; the components do that once the scene runs.
 */
#include "accounts/scenes/StartScene.h"

#include "accounts/scenes/AuthPopups.h"
#include "accounts/services/SocialApiListener.h"
#include "accounts/start/AuthStarter.h"
#include "accounts/start/CheckAuth.h"
#include "accounts/start/LicenseTermsBlock.h"
#include "core/text/widgets/SameTextSize.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"

#include <string>

namespace qv::StartScene {

using namespace platform;
using namespace platform::ui;

namespace {

// The row for percent and kilobytes. The pack label sits 40 higher, at -150, and each shadow 2
// below its label, at -192 and -152.
constexpr float ValueY = -190;

// The label starts empty and shows nothing until a value is written to it.
Text& AddValue(Parent parent, const char* name, float y) {
    return AddLabel(parent, name, At({0, y}, {600, 50}), "", {.Size = Theme::TextSize});
}

void AddTermsPopup(PopupController& controller, LicenseTermsBlock& terms) {
    const AuthPopups::Card card = AuthPopups::AddCard(controller, PopupType::LicenseTermsVersion, "License Terms",
                                                      "Popup/LicenseTerms/Title", "Popup/LicenseTerms/Message");
    // The popup itself holds no logic: showing it and pressing either button all call the one
    // terms component.
    card.Dialog.OnShow.Wire(&terms, &LicenseTermsBlock::Show);
    Button& read = AuthPopups::AddCardButton(card, "Read", "Popup/LicenseTerms/Read", -140, Theme::Secondary);
    read.Clicked.Wire(&terms, &LicenseTermsBlock::ShowLicenseTerms);
    Button& accept = AuthPopups::AddCardButton(card, "Accept", "Popup/LicenseTerms/Accept", 140);
    accept.Clicked.Wire(&terms, &LicenseTermsBlock::Confirm);
    // Needs both buttons, so that the two captions end up with one common size.
    SameTextSize::ForLabelsOf(card.Face, {&read.GetGameObject(), &accept.GetGameObject()});
}

void BuildScene() {
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    AddBackdrop(canvas, "Background", Theme::Background);
    AddLabel(canvas, "Title", At({0, 150}, {1000, 120}), Term("Scenes/Start/Title"),
             {.Size = Theme::TitleSize * 1.6f, .Font = Theme::BoldFont});

    GameObject& start = AddBox(canvas, "Start");
    auto& starter = start.AddComponent<AuthStarter>();
    start.AddComponent<CheckAuthGC>();
    start.AddComponent<CheckAuthIOSSub>();
    start.AddComponent<CheckAuthVK>();
    auto& terms = start.AddComponent<LicenseTermsBlock>();
    // The link goes both ways, so both components must exist before either pointer is set.
    starter.LicenseTermsBlock = terms;
    terms.AuthStarter = starter;
    terms.Block = AddBox(canvas, "Terms Block");
    terms.Block->SetActive(false);

    // The bar grows from the left edge across the whole width: a slim line in the upper part of its band, over its
    // track. The rectangles take the fill amounts, which their whole pictures do not need.
    starter.DLCProgressBG =
        AddImage(canvas, "Progress Background", Strip(Align::Bottom, 128), "progress band", Theme::Raised);
    starter.DLCProgressBG->PreserveAspect = false;
    // Starts with zero width at the bottom left corner, so no progress shows until the rectangle
    // is widened.
    Image& fill =
        AddImage(canvas, "Progress", At(Align::BottomLeft, {0, 0}, {0, 128}), "progress band", Theme::Primary);
    fill.PreserveAspect = false;
    // With the pivot in the lower left corner, a change of width moves only the right edge.
    fill.GetGameObject().GetRectTransform()->Pivot = {0, 0};
    starter.DLCProgress = fill;
    starter.DLCProgressRect = fill.GetGameObject().GetRectTransform();

    // The three captions share one rectangle and would overlap if shown together. None is switched
    // off here.
    starter.PrepareLabel =
        AddLabel(canvas, "Prepare", At({0, -120}, {800, 60}), Term("Scenes/Start/Prepare")).GetGameObject();
    starter.DownloadLabel =
        AddLabel(canvas, "Download", At({0, -120}, {800, 60}), Term("Scenes/Start/Download")).GetGameObject();
    starter.DoneLabel = AddLabel(canvas, "Done", At({0, -120}, {800, 60}), Term("Scenes/Start/Done")).GetGameObject();
    starter.PrepareValue = AddValue(canvas, "Percent", ValueY);
    starter.PrepareValue2 = AddValue(canvas, "Percent Shadow", ValueY - 2);
    // Shares its row with the percent label, so the two are readable only one at a time.
    starter.DownloadProgressValue = AddValue(canvas, "Kilobytes", ValueY);
    starter.DownloadProgressValue2 = AddValue(canvas, "Kilobytes Shadow", ValueY - 2);
    starter.DownloadPackValue = AddValue(canvas, "Pack", ValueY + 40);
    starter.DownloadPackValue2 = AddValue(canvas, "Pack Shadow", ValueY + 38);

    SocialApiListener::Create();

    PopupController& popups = AuthPopups::AddController(canvas);
    // Passes the same terms component that the starter points to, so an acceptance in the popup
    // reaches the object the starter works with.
    AddTermsPopup(popups, terms);
    AuthPopups::AddUpdateClient(popups);
}

} // namespace

void Build() {
    BuildScene();
}

void Register() {
    Service<SceneManager>().Register(std::string(Name), Build);
}

} // namespace qv::StartScene
