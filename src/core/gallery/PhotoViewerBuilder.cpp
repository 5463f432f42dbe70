#include "core/gallery/PhotoViewerBuilder.h"

#include "core/popups/animations/FromCellPopupBuilder.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 PhotoSize{520, 620};
constexpr const char* DefaultAvatar = "Quorvane/Images Loader/default_texture";

// The view's own rectangle is the box and the raw image is its child, so fitting a picture resizes
// the child and leaves the box as it was placed.
SpriteNormalizer& AddPicture(Parent parent, std::string name, const Place& place) {
    auto& view = Add<SpriteNormalizer>(parent, std::move(name), place);
    view.BoundingBox = view.GetRectTransform();
    view.RawImage = Add<RawImage>(view, "Picture");
    return view;
}

EmailReporter& AddReporter(Parent parent) {
    auto& reporter = Add<EmailReporter>(parent, "Reporter");
    auto& anim = reporter.GetGameObject().AddComponent<WarningPopupAnim>();
    reporter.WarningPopupAnim = anim;
    anim.Blackout = AddBackdrop(reporter, "Blackout");
    GameObject& card = AddPanel(reporter, "Card", Sized(460, 200), Theme::Raised).GetGameObject();
    anim.ContentRect = card.GetRectTransform();
    anim.ContentGroup = card.AddComponent<CanvasGroup>();
    // Starts closed, once the blackout and the card's rectangle and group are known to the
    // animation.
    anim.HideImmediately();
    AddLabel(card, "Question", At({0, 45}, {368, 60}), Term("Popup/PhotoViewer/ReportQuestion"));
    // Centred at -105 and 105 and 190 wide, the two buttons leave 20 between them.
    AddButton(card, "Yes", At({-105, -45}, {190, 60}), Term("Popup/PhotoViewer/Yes"))
        .Clicked.Wire(&reporter, &EmailReporter::Report);
    AddButton(card, "No", At({105, -45}, {190, 60}), Term("Popup/PhotoViewer/No"), Theme::Secondary)
        .Clicked.Wire(&reporter, &EmailReporter::Hide);
    return reporter;
}

} // namespace

UserPhotoViewer& AddPhotoViewer(Parent parent) {
    FromCellPopupAnim& anim = AddFromCellPopup(parent, "Photo", PhotoSize);
    auto& viewer = anim.GetGameObject().AddComponent<UserPhotoViewer>();
    viewer.Anim = anim;
    viewer.Content = anim.ContainerGroup->GetGameObject();
    if (const SpritePtr sprite = GetSprite(DefaultAvatar))
        viewer.DefaultAvatar = sprite->Source;
    viewer.FakeAvatar = AddPicture(*anim.FakeBackgroundRect, "Avatar", Fill(Insets::All(20)));
    viewer.Avatar = AddPicture(*viewer.Content, "Avatar", Fill({20, 120, 20, 20}));
    viewer.Nickname = AddLabel(*viewer.Content, "Nickname", At(Align::BottomLeft, {20, 30}, {280, 60}), "",
                               {.Alignment = Align::Left, .Shrink = true});
    // The name is a user's text: markup in it must appear as typed, not format the label.
    viewer.Nickname->RichText = false;
    AddButton(*viewer.Content, "Report", At(Align::BottomRight, {-20, 30}, {180, 60}), Term("Popup/PhotoViewer/Report"),
              Theme::Danger)
        .Clicked.Wire(&viewer, &UserPhotoViewer::ShowReportScreen);
    viewer.EmailReporter = AddReporter(parent);
    return viewer;
}

} // namespace qv
