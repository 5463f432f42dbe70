#include "social/scene/ProfileBuilders.h"

#include "accounts/scenes/AuthPopups.h"
#include "accounts/welcome/WelcomeSettings.h"
#include "core/art/GameArt.h"
#include "core/images/AvatarPicture.h"
#include "core/managers/Managers.h"
#include "core/popups/animations/FromCellPopupBuilder.h"
#include "core/preferences/UserPreferenceManager.h"
#include "gameend/chat/ChatBuilders.h"
#include "gameend/chat/DlcPackTab.h"
#include "gameend/chat/DlcTablePacks.h"
#include "menu/services/OwnProfileBlock.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/controls/Slider.h"
#include "social/gifts/PickUserVirtualGiftView.h"
#include "social/gifts/UserVirtualGiftView.h"
#include "social/profile/PopupProfileArgs.h"
#include "table/services/UserProfiles.h"

namespace qv::ProfileBuilders {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Color Win = Color::FromRgb(0x3fbf6a);
constexpr Color Loss = Color::FromRgb(0xd2503f);
// The strip on the profile uses cells of this size; the full list makes them 10 larger and adds a
// gap.
constexpr float GiftCell = 96;
// Strip cells stand 110 apart from 20, so the fifth ends at 556, clear of the button for more
// gifts at 600.
constexpr int StripCells = 5;
// Eight panels at a step of 96 end at 756, inside the row's width of 940.
constexpr int MiniAchievements = 8;

SpriteAtlasPtr Atlas(const char* name) {
    return Service<SpriteLibrary>().GetAtlas(name);
}

// A label with a fixed text that shrinks to its place, for captions, or an empty one that a view
// fills. The parameter is written ui::Caption because this function has the same name as that
// type.
Text& Caption(Parent parent, std::string name, const Place& place, const ui::Caption& caption, float size = 22,
              Color ink = Theme::MutedText, Vector2 alignment = Align::Center) {
    return AddLabel(parent, std::move(name), place, caption,
                    {.Size = size, .Ink = ink, .Alignment = alignment, .Shrink = true});
}

// Like Caption but always built empty and brighter by default; the view that keeps the reference
// writes the text.
Text& Value(Parent parent, std::string name, const Place& place, float size = 30, Color ink = Theme::Text,
            Vector2 alignment = Align::Center) {
    Text& text = AddLabel(parent, std::move(name), place, "",
                          {.Size = size, .Ink = ink, .Alignment = alignment, .Shrink = true});
    return text;
}

// Until the user's record names the achievement.
SpritePtr UnknownAchievement() {
    return Atlas(GameArt::Achievements)->GetSprite("unknown");
}

// The box sets the bounds and a child holds the picture, so fitting the picture does not move the
// box. Just one of RawImage and Image is set, depending on raw, and callers that read
// picture.RawImage must ask for the raw kind.
SpriteNormalizer& AddPicture(Parent parent, std::string name, const Place& place, bool raw = false) {
    GameObject& box = AddBox(parent, std::move(name), place);
    auto& picture = box.AddComponent<SpriteNormalizer>();
    picture.typeOfNormalize = SpriteNormalizer::TypeOfNormalize::inscribe;
    picture.BoundingBox = box.GetComponent<RectTransform>();
    // Until the picture comes: nothing, or the faint stand-in of a pack's item.
    if (raw) {
        picture.RawImage = Add<RawImage>(box, "Picture", Fill());
        // A raw image takes a texture, so the sprite's Source is passed rather than the sprite.
        picture.RawImage->SetTexture(
            Atlas(GameArt::Pictures)->GetSprite("Quorvane/Images Loader/default_transparent_texture")->Source);
    } else {
        picture.Image = AddImage(box, "Picture", Fill(), "chat placeholder", Color::White());
    }
    return picture;
}

// The marks of a series of `games`, in a row.
void AddSeriesMarks(Parent row, int games, std::vector<Ref<GameObject>>& wins, std::vector<Ref<GameObject>>& losses,
                    std::vector<Ref<GameObject>>& next) {
    const float step = 46;
    // Centers the row on its parent: five games stand at -92, -46, 0, 46 and 92, three games at
    // -46, 0 and 46.
    const float first = -step * (games - 1) / 2;
    for (int i = 0; i < games; ++i) {
        GameObject& slot = AddBox(row, "Game " + std::to_string(i), At({first + step * i, 0}, {36, 36}));
        // The ring stays visible under the three marks, so a game without a result still has its
        // place in the row.
        AddImage(slot, "Empty", Fill(), WidgetSprites::Ring, Theme::MutedText);
        Image& win = AddImage(slot, "Win", Fill(), WidgetSprites::Circle, Win);
        Image& loss = AddImage(slot, "Loss", Fill(), WidgetSprites::Circle, Loss);
        Image& upcoming = AddImage(slot, "Next", Fill(Insets::All(8)), WidgetSprites::Circle, Theme::Gold);
        for (Image* mark : {&win, &loss, &upcoming})
            mark->GetGameObject().SetActive(false);
        // One entry goes into each list per game, so the same index in all three means the same
        // slot.
        wins.push_back(&win.GetGameObject());
        losses.push_back(&loss.GetGameObject());
        next.push_back(&upcoming.GetGameObject());
    }
}

// The series has two rows in the same place, five marks for the legion and three for a division,
// each with lists of its own in the view.
PromoSeriesView& AddPromoSeries(Parent parent, const Place& place) {
    GameObject& box = AddBox(parent, "Promo Series", place);
    auto& series = box.AddComponent<PromoSeriesView>();
    series.HintLabel = Caption(box, "Hint", At(Align::Top, {0, 0}, {440, 30}), "", 20);
    // Larger than a mark, 56 against 36, so that the ring stands around the slot it is put on.
    Image& glow = AddImage(box, "Glow", Sized(56, 56), WidgetSprites::Ring, Theme::Gold);
    glow.GetGameObject().SetActive(false);
    series.PromoGlow = &glow.GetGameObject();
    GameObject& legion = AddBox(box, "Promo Legion", At(Align::Bottom, {0, 24}, {440, 40}));
    AddSeriesMarks(legion, 5, series.WinsLegion, series.LoosesLegion, series.NextLegion);
    series.PromoLegion = legion;
    GameObject& division = AddBox(box, "Promo Division", At(Align::Bottom, {0, 24}, {440, 40}));
    AddSeriesMarks(division, 3, series.WinsDivision, series.LoosesDivision, series.NextDivision);
    series.PromoDivision = division;
    // The glow was created before the rows and would otherwise be drawn under their marks.
    glow.GetGameObject().SetAsLastSibling();
    return series;
}

// The panel itself is the button, so a tap anywhere on the cell reaches OnClick. The count is
// added after the picture and stays readable over it. Both the strip on the profile and the rows
// of the full list use this cell.
UserVirtualGiftRowCellView& AddGiftCell(Parent parent, std::string name, const Place& place) {
    Image& face = AddPanel(parent, std::move(name), place, Theme::Raised);
    auto& cell = face.GetGameObject().AddComponent<UserVirtualGiftRowCellView>();
    cell.GiftNormalizer = AddPicture(face, "Gift", Fill(Insets::All(10)));
    cell.Placeholder = GetSprite(WidgetSprites::Circle);
    cell.CountLabel = AddLabel(face, "Count", Strip(Align::Bottom, 26, 4, 6), "",
                               {.Size = 20, .Ink = Theme::Gold, .Alignment = Align::Right});
    MakeButton(face).Clicked.Wire(&cell, &UserVirtualGiftRowCellView::OnClick);
    return cell;
}

// The list takes the profile view as well, because the way back is a method of that view: it hides
// the list's container and brings the profile back in its place.
UserVirtualGiftsView& AddGiftList(Parent parent, OtherUserProfileView& view) {
    GameObject& box = AddBox(parent, "Gifts List");
    auto& list = box.AddComponent<UserVirtualGiftsView>();
    // A row takes 130 along the scroll and its cells are 106 high, which leaves 24 between rows.
    list.CellViewSize = 130;
    list.NumberOfCellsPerRow = 6;
    AddLabel(box, "Title", At(Align::Top, {0, -10}, {500, 50}), Term("Popup/Profile/GiftsTitle"), TitleStyle());
    list.Count = Value(box, "Count", At(Align::Top, {300, -10}, {120, 50}), 30, Theme::Gold);
    // Back to the profile: a cross here would read as a second close of the popup.
    AddButton(box, "Back", At(Align::TopLeft, {10, -14}, {140, 50}), Term("Common/Back"), Theme::Secondary)
        .Clicked.Wire(&view, &OtherUserProfileView::HideUserVirtualGifts);
    VirtualList& scroll = AddList(box, "List", Fill({.Left = 20, .Bottom = 10, .Right = 20, .Top = 80}));
    list.Scroller = scroll;
    auto& row = AddCellTemplate<UserVirtualGiftCellView>(scroll, "Row Template");
    const float step = GiftCell + 24;
    // With six cells and a step of 120 the first center is at -300 and the last at 300. The count
    // is read from the list, so the cells built here match what the list expects per row.
    const float first = -step * (list.NumberOfCellsPerRow - 1) / 2;
    for (int i = 0; i < list.NumberOfCellsPerRow; ++i)
        row.rowCellViews.push_back(
            &AddGiftCell(row, "Cell " + std::to_string(i), At({first + step * i, 0}, {GiftCell + 10, GiftCell + 10})));
    list.CellTemplate = row;
    return list;
}

// A cup's downloaded picture over a drawn cup, which shows until the picture comes.
SpriteNormalizer& AddCupPicture(Parent parent) {
    // Added before the picture and on the same rectangle, so the picture covers it once it has a
    // texture.
    AddImage(parent, "Cup Default", At(Align::Left, {4, 0}, {56, 56}), "cup", Color::White());
    return AddPicture(parent, "Cup", At(Align::Left, {4, 0}, {56, 56}), true);
}

// With cell false, as for the mini profile's badge, the element gets neither a click nor a blend
// effect, and its BlendModeEffect field stays unset.
CupElement& AddCupElement(Parent parent, std::string name, const Place& place, bool cell) {
    GameObject& box = AddBox(parent, std::move(name), place);
    auto& element = box.AddComponent<CupElement>();
    SpriteNormalizer& picture = AddCupPicture(box);
    element.SpriteNormalizer = picture;
    element.RawImage = picture.RawImage;
    if (cell) {
        element.BlendModeEffect = picture.RawImage->GetGameObject().AddComponent<BlendModeEffect>();
        MakeButton(AddImage(box, "Hit", Fill(), {}, Color::White().WithAlpha(0)))
            .Clicked.Wire(&element, &CupElement::OnClick);
    }
    // The name starts at 64, past the cup, which ends at 60.
    element.NameLabel = Caption(box, "Name", Fill({.Left = 64}), "", 18, Theme::Text, Align::Left);
    return element;
}

// The chosen cup stands in the mini profile, as a badge without the count that the list's title shows; the list
// goes under the profile.
ProfileCups& AddCups(Parent miniParent, const Place& miniPlace, Parent parent, const Place& listPlace) {
    // One ProfileCups component drives both places. It sits on a box under parent, while its mini
    // view is created under miniParent, so removing either parent breaks the other half.
    GameObject& root = AddBox(parent, "Cups");
    auto& cups = root.AddComponent<ProfileCups>();
    GameObject& mini = AddBox(miniParent, "Cup Mini", miniPlace);
    cups.CupMiniView = AddCupElement(mini, "Cup", Fill(), false);
    // The note fills the same box as the badge, so only one of the two can be shown at a time.
    GameObject& noneMini = Caption(mini, "No Cups", Fill(), Term("Popup/Profile/NoCups"), 18).GetGameObject();
    cups.NoCupsLabelMini = noneMini;

    GameObject& list = AddBox(root, "List", listPlace);
    cups.Title = Caption(list, "Title", At(Align::TopLeft, {0, 0}, {300, 28}), "", 20, Theme::MutedText, Align::Left);
    cups.NoCupsLabel = Caption(list, "No Cups", At(Align::Left, {0, -10}, {300, 30}), Term("Popup/Profile/NoCups"), 18,
                               Theme::MutedText, Align::Left)
                           .GetGameObject();
    VirtualList& scroll = AddList(list, "Scroller", Fill({.Top = 30}));
    // The list scrolls sideways, so both axes have to be set: the strip is 96 high and has room
    // for one row of cups.
    scroll.Vertical = false;
    scroll.Horizontal = true;
    auto& scroller = list.AddComponent<CupsScroller>();
    scroller.Scroller = scroll;
    // Here the cell size is a width, because the list is horizontal. The name gets what is left
    // after the cup: 190 - 64 = 126.
    scroller.CellViewSize = 190;
    // The template already carries its CupElement, so the fields are filled in here; AddCupElement
    // would put a second box and a second element inside it.
    auto& cell = AddCellTemplate<CupElement>(scroll, "Cup Template");
    SpriteNormalizer& picture = AddCupPicture(cell);
    cell.SpriteNormalizer = picture;
    cell.RawImage = picture.RawImage;
    // The effect sits on the object of the raw image, the one it has to change, not on the cell.
    cell.BlendModeEffect = picture.RawImage->GetGameObject().AddComponent<BlendModeEffect>();
    cell.NameLabel = Caption(cell, "Name", Fill({.Left = 64}), "", 18, Theme::Text, Align::Left);
    // An image with zero alpha catches taps over the whole cell. It is added last so that the cup
    // and the name do not lie above it.
    MakeButton(AddImage(cell, "Hit", Fill(), {}, Color::White().WithAlpha(0)))
        .Clicked.Wire(&cell, &CupElement::OnClick);
    scroller.CellTemplate = cell;
    cups.CupsScroller = scroller;
    return cups;
}

// Every small achievement of a row keeps the same detail view and opens it on a tap, so the detail
// must live as long as the row.
UserAchievementMiniView& AddMiniAchievement(Parent parent, int index, float x, UserAchievementView* detail) {
    Image& face =
        AddPanel(parent, "Achievement " + std::to_string(index), At(Align::Left, {x, 0}, {84, 84}), Theme::Raised);
    auto& mini = face.GetGameObject().AddComponent<UserAchievementMiniView>();
    mini.AchievementAtlas = Atlas(GameArt::Achievements);
    mini.Image = AddImage(face, "Icon", Fill(Insets::All(8)), {}, Color::White());
    mini.Image->SetSprite(UnknownAchievement());
    // Dims the icon, being created after it. The progress bar comes later still and so keeps its
    // full brightness.
    Image& blackout = AddImage(face, "Blackout", Fill(), WidgetSprites::Panel, Color::Black().WithAlpha(0.55f));
    mini.Blackout = &blackout.GetGameObject();
    GameObject& progress = AddBox(face, "Progress", Strip(Align::Bottom, 10, 4, 6));
    AddImage(progress, "Track", Fill(), WidgetSprites::Track, Theme::Sunken);
    Image& fill = AddImage(progress, "Fill", Fill(), WidgetSprites::Track, Theme::Gold);
    // The fill keeps the full rectangle of the track and is of the Filled type, unlike the
    // profile's rating bars, whose length is the width of their rectangle.
    fill.Type = ImageType::Filled;
    mini.ProgressContainer = progress;
    mini.Progress = fill;
    mini.Description = detail;
    MakeButton(face).Clicked.Wire(&mini, &UserAchievementMiniView::OnClick);
    return mini;
}

UserAchievementsPanel& AddAchievementsRow(Parent parent, const Place& place, UserAchievementView* detail) {
    // InstallInMenu finds this row by its name, so the name and the path there must change
    // together.
    GameObject& row = AddBox(parent, "Achievements Row", place);
    auto& panel = row.AddComponent<UserAchievementsPanel>();
    // From the left, under the caption, however few are earned.
    const float step = 96;
    // The left edges run from 0 to 672, and with panels 84 wide a gap of 12 stays between them.
    // All eight are built at once; the panel gets them in order from the left.
    for (int i = 0; i < MiniAchievements; ++i)
        panel.AchievementMiniViews.push_back(&AddMiniAchievement(row, i, step * i, detail));
    return panel;
}

// The face and the view are passed apart because they need not share an object: in the full list
// the view sits on the face, in the detail popup it sits on the animation and the face is its
// card. The view must already exist; this only adds widgets and links them.
UserAchievementView& FillDetail(Image& face, UserAchievementView& view) {
    view.AchievementAtlas = Atlas(GameArt::Achievements);
    view.Image = AddImage(face, "Icon", At(Align::Left, {20, 0}, {88, 88}), {}, Color::White());
    view.Image->SetSprite(UnknownAchievement());
    // Covers exactly the icon's rectangle, so the texts beside it are not dimmed.
    Image& blackout = AddImage(face, "Blackout", At(Align::Left, {20, 0}, {88, 88}), WidgetSprites::Panel,
                               Color::Black().WithAlpha(0.55f));
    view.Blackout = &blackout.GetGameObject();
    view.Name = Caption(face, "Name", At(Align::TopLeft, {124, -10}, {420, 36}), "", 26, Theme::Text, Align::Left);
    view.Description = AddLabel(face, "Description", At(Align::TopLeft, {124, -48}, {420, 50}), "",
                                {.Size = 18, .Ink = Theme::MutedText, .Alignment = Align::TopLeft});
    view.Counter3 = Value(face, "Counter", At(Align::Right, {-20, 10}, {90, 40}), 30, Theme::Gold);
    GameObject& progress = AddBox(face, "Progress", At(Align::BottomLeft, {124, 12}, {420, 14}));
    AddImage(progress, "Track", Fill(), WidgetSprites::Track, Theme::Sunken);
    Image& fill = AddImage(progress, "Fill", Fill(), WidgetSprites::Track, Theme::Gold);
    fill.Type = ImageType::Filled;
    view.ProgressContainer = progress;
    view.Progress = fill;
    return view;
}

} // namespace

// Builds the long list of achievements with one template item. InstallInMenu is what puts it into
// a view, so a profile without that step has no full list.
UserAchievementsList& BuildAchievementsList(Parent parent, const Place& place) {
    GameObject& box = AddBox(parent, "Achievements List", place);
    auto& list = box.AddComponent<UserAchievementsList>();
    list.AchievemetnsLabel = Caption(box, "Label", At(Align::Top, {0, -4}, {600, 32}), "", 22);
    VirtualList& scroll = AddList(box, "List", Fill({.Top = 40}), 6);
    list.Scroller = scroll;
    auto& cell = AddCellTemplate<UserAchviementListItem>(scroll, "Item Template");
    // The face is inset from the cell, which leaves a gap between neighbors on top of the list's
    // own spacing.
    Image& face = AddPanel(cell, "Face", Fill(Insets{10, 4, 10, 4}), Theme::Raised);
    // The item only points to the view on its face; the same FillDetail layout then serves the
    // list and the detail popup.
    cell._userAchievementView = FillDetail(face, face.GetGameObject().AddComponent<UserAchievementView>());
    list.CellTemplate = cell;
    return list;
}

namespace {

// Returns the label's object instead of its text, since the views that keep a note switch it on or
// off and the text itself is a fixed term.
Ref<GameObject> AddNote(Parent parent, std::string name, const Place& place, const std::string& term) {
    return &Caption(parent, std::move(name), place, Term(term), 20).GetGameObject();
}

} // namespace

// Builds the card that a tapped achievement opens. The view sits on the animation's object and its
// widgets on the card the animation grows.
UserAchievementView& BuildAchievementDetail(Parent parent) {
    FromCellPopupAnim& anim = AddFromCellPopup(parent, "Achievement Detail", {640, 150});
    // The place the card grows from when no control is given; 160 by 38 is about a quarter of the
    // card's 640 by 150.
    anim.DefaultSourceRect = AddBox(anim, "Default Source", Sized(160, 38)).GetRectTransform();
    auto& view = anim.GetGameObject().AddComponent<UserAchievementView>();
    view.Anim = anim;
    // This relies on the animation's destination having an Image, because the result is
    // dereferenced without a check.
    FillDetail(*anim.DestinationRect->GetGameObject().GetComponent<Image>(), view);
    return view;
}

// The view component goes on the object of main, while a good part of its widgets stands under
// mini. The layout wants main at least 960 wide, since the achievements row runs from 20 to 960,
// and about 580 high, since the gift strip ends at 574. The detail is handed through to each small
// achievement.
OtherUserProfileView& BuildProfileView(Parent mini, Parent main, UserAchievementView* detail) {
    auto& view = main.Object.AddComponent<OtherUserProfileView>();
    view.LeaguesAtlas = Atlas(GameArt::Leagues);
    view.BoostersAtlas = Atlas(GameArt::Boosters);

    // The mini profile.
    GameObject& frameBox = AddBox(mini, "Avatar", At(Align::Top, {0, -30}, {170, 170}));
    // The photo is created before the frame, so the ring lies over its edge. An inset of 20 on
    // each side makes it 130 wide inside the box of 170.
    SpriteNormalizer& avatar = AvatarPicture::AddRaw(frameBox, "Photo", Fill(Insets::All(20)));
    avatar.RawImage->GetGameObject().SetActive(false); // Until a picture comes.
    view.Avatar = avatar;
    view.LeagueFrameMini = AddImage(frameBox, "Frame", Fill(), WidgetSprites::Ring, Color::White());
    view.LeagueMarkMini = AddImage(frameBox, "Mark", At(Align::Bottom, {0, -14}, {54, 54}), {}, Color::White());
    view.LeagueMarkMini->SetSprite(Atlas(GameArt::Leagues)->GetSprite("league mark newbie"));
    // The frame takes the tap because it covers the photo.
    MakeButton(*view.LeagueFrameMini).Clicked.Wire(&view, &OtherUserProfileView::ShowUserPhoto);
    view.ScreenNameMini = Value(mini, "Name", At(Align::Top, {0, -214}, {290, 46}), 32);
    view.RatingMini = Value(mini, "Rating", At(Align::Top, {0, -262}, {290, 36}), 26, Theme::Gold);
    // Chips and gems stand in two columns of 140, centered at -70 and 70, together 280 wide.
    Caption(mini, "Chips Caption", At(Align::Top, {-70, -308}, {140, 30}), Term("Menu/Profile/Chips"), 20);
    view.ChipsMini = Value(mini, "Chips", At(Align::Top, {-70, -338}, {140, 36}), 26, Theme::Gold);
    Caption(mini, "Gems Caption", At(Align::Top, {70, -308}, {140, 30}), Term("Menu/Profile/Gems"), 20);
    view.GemsTotalMini = Value(mini, "Gems", At(Align::Top, {70, -338}, {140, 36}), 26, Theme::Text);

    // The profile, and in its place the full list of gifts.
    GameObject& profile = AddBox(main, "Profile Container");
    view.ProfileContainer = profile;
    GameObject& giftsBox = AddBox(main, "Gifts Container");
    // Profile and gifts share the whole of main, so the gifts start hidden and are shown in
    // exchange for the profile.
    giftsBox.SetActive(false);
    view.UserVirtualGiftsViewContainer = giftsBox;
    view.UserVirtualGiftsView = AddGiftList(giftsBox, view);

    // League and rating.
    view.LeagueMark = AddImage(profile, "League Mark", At(Align::TopLeft, {20, -10}, {80, 80}), {}, Color::White());
    view.LeagueMark->SetSprite(Atlas(GameArt::Leagues)->GetSprite("league mark newbie"));
    view.LegaueName = Value(profile, "League", At(Align::TopLeft, {112, -10}, {300, 40}), 30, Theme::Text, Align::Left);
    view.Points = Value(profile, "Points", At(Align::TopLeft, {112, -52}, {140, 36}), 28, Theme::Gold, Align::Left);
    view.Points2 = Value(profile, "Points2", At(Align::TopLeft, {420, -20}, {120, 40}), 30, Theme::Gold);
    Image& change = AddImage(profile, "Points Change", At(Align::TopLeft, {260, -52}, {100, 36}), WidgetSprites::Field,
                             Theme::Sunken);
    // The object is kept beside the image, so the value and its background can be hidden together.
    view.PointsChangeGO = &change.GetGameObject();
    view.PointsChangeBackground = change;
    view.PositiveChange = GetSprite(WidgetSprites::Field);
    view.NegativeChange = GetSprite(WidgetSprites::Outline);
    view.PointsChange = Value(change, "Value", Fill(), 24, Theme::Text);

    // Progress in the division, or the promotion series in its place.
    GameObject& progress = AddBox(profile, "Progress", At(Align::TopLeft, {560, -30}, {400, 28}));
    view.Progress = progress;
    AddImage(progress, "Track", Fill(), WidgetSprites::Track, Theme::Sunken);
    Image& newBar = AddImage(progress, "New", At(Align::Left, {0, 0}, {0, 0}), WidgetSprites::Track, Theme::Gold);
    // The anchors are stretched to the whole track after At has set its own, which makes the size
    // delta relative to the track. On a track of 400 a delta of -300 gives a bar of 100. The pivot
    // on the left edge keeps the start of the bar in place while its right end moves.
    newBar.GetRectTransform()->AnchorMax = {1, 1};
    newBar.GetRectTransform()->AnchorMin = {0, 0};
    newBar.GetRectTransform()->Pivot = {0, 0.5f};
    // Created after the new bar and so drawn over it; what sticks out of the new one is the change
    // in rating.
    Image& oldBar = AddImage(progress, "Old", At(Align::Left, {0, 0}, {0, 0}), WidgetSprites::Track, Theme::Primary);
    oldBar.GetRectTransform()->AnchorMax = {1, 1};
    oldBar.GetRectTransform()->AnchorMin = {0, 0};
    oldBar.GetRectTransform()->Pivot = {0, 0.5f};
    view.NewProgress = newBar.GetRectTransform();
    view.OldProgress = oldBar.GetRectTransform();
    view.NewProgressImage = newBar;
    view.OldProgressImage = oldBar;
    view.OldProgressSprite = GetSprite(WidgetSprites::Track);
    view.PositiveDiffSprite = GetSprite(WidgetSprites::Track);
    view.NegativeDiffSprite = GetSprite(WidgetSprites::Field);
    view.DivisionPlaceText = Caption(progress, "Division", At(Align::Bottom, {0, -30}, {400, 28}), "", 20);
    view.PromoSeries = AddPromoSeries(profile, At(Align::TopLeft, {560, -4}, {400, 100}));

    // Statistics.
    const char* captions[] = {"Popup/Profile/Place", "Popup/Profile/Games", "Popup/Profile/Wins",
                              "Popup/Profile/FirstPlace"};
    // Runs parallel to captions: the same index gives the caption and the field that receives its
    // value, so a new figure has to be added to both, and to the loop's bound.
    Ref<Text>* values[] = {&view.Place, &view.GamesTotal, &view.WinsTotal, &view.FirstPlace};
    for (int i = 0; i < 4; ++i) {
        // The panels start at 20, 180, 340 and 500, so the last one ends at 650 and leaves room
        // for the booster slots from 680.
        GameObject& stat = AddPanel(profile, std::string("Stat ") + std::to_string(i),
                                    At(Align::TopLeft, {20.0f + i * 160, -110}, {150, 84}), Theme::Raised)
                               .GetGameObject();
        Caption(stat, "Caption", At(Align::Top, {0, -6}, {140, 26}), Term(captions[i]), 18);
        *values[i] = Value(stat, "Value", At(Align::Bottom, {0, 8}, {140, 40}), 30);
    }

    // Booster slots.
    for (int i = 0; i < 3; ++i) {
        // Slots start at 680, 776 and 872, and the last ends at 956.
        Image& slot = AddPanel(profile, "Booster " + std::to_string(i),
                               At(Align::TopLeft, {680.0f + i * 96, -112}, {84, 84}), Theme::Sunken);
        Image& icon = AddImage(slot, "Icon", Sized(60, 60), {}, Color::White());
        icon.SetSprite(Atlas(GameArt::Boosters)->GetSprite("booster_none"));
        // Icon and plus are added in the same pass, so one index means the same slot in both
        // lists.
        view.BoosterIcons.push_back(icon);
        view.BoosterIconsPlus.push_back(
            AddImage(slot, "Plus", At(Align::BottomRight, {-4, 4}, {24, 24}), WidgetSprites::Plus, Theme::Gold));
    }
    view.AddBoosterSprite = GetSprite(WidgetSprites::Plus);

    // Achievements.
    view.AchievemetnsLabel = Caption(profile, "Achievements Label", At(Align::TopLeft, {20, -206}, {500, 28}), "", 20,
                                     Theme::MutedText, Align::Left);
    // The row fills 240 to 330 below the top, right under its label; the menu page later moves
    // both into its achievements panel.
    view.UserAchievementsPanel = AddAchievementsRow(profile, At(Align::TopLeft, {20, -240}, {940, 90}), detail);

    // Cups.
    view.ProfileCups =
        AddCups(mini, At(Align::Top, {0, -384}, {220, 64}), profile, At(Align::TopLeft, {20, -340}, {940, 96}));

    // The gift strip.
    Caption(profile, "Gifts Title", At(Align::TopLeft, {20, -446}, {300, 28}), Term("Popup/Profile/GiftsTitle"), 20,
            Theme::MutedText, Align::Left);
    // Each cell's left edge is 110 after the one before: 20, 130, 240, 350 and 460.
    for (int i = 0; i < StripCells; ++i)
        view.UserProfileGiftRowCellViews.push_back(
            &AddGiftCell(profile, "Gift " + std::to_string(i),
                         At(Align::TopLeft, {20.0f + i * (GiftCell + 14), -478}, {GiftCell, GiftCell})));
    view.GiftRefWidth = GiftCell;
    // This note and the next one stand on the same spot over the strip, so they are meant to be
    // shown one at a time.
    view.NoGiftsLabel =
        AddNote(profile, "No Gifts", At(Align::TopLeft, {20, -500}, {500, 40}), "Popup/Profile/NoGifts");
    view.GiftsDisabledLabel =
        AddNote(profile, "Gifts Disabled", At(Align::TopLeft, {20, -500}, {500, 40}), "Popup/Profile/GiftsDisabled");
    Button& more = AddButton(profile, "More Gifts", At(Align::TopLeft, {600, -496}, {200, 60}),
                             Term("Popup/Profile/MoreGifts"), Theme::Secondary);
    // The counterpart of the Back button in the gift list, which calls HideUserVirtualGifts on the
    // same view.
    more.Clicked.Wire(&view, &OtherUserProfileView::ShowAllUserVirtualGifts);
    view.OtherGiftsButton = &more.GetGameObject();
    // Until a record is drawn.
    for (const auto& object : {view.NoGiftsLabel, view.GiftsDisabledLabel, view.OtherGiftsButton})
        object->SetActive(false);
    // Cells are hidden one by one, not through a common parent, because they are direct children
    // of the profile.
    for (const auto& cell : view.UserProfileGiftRowCellViews)
        cell->GetGameObject().SetActive(false);
    return view;
}

// Builds the small panel that explains one achievement of the wide profile. The root stays active
// with its component, and only its two children, the shade and the panel, are hidden.
AchivmentDescription& BuildAchivmentDescription(Parent parent) {
    GameObject& root = AddBox(parent, "Achievement Description");
    auto& description = root.AddComponent<AchivmentDescription>();
    // Fully transparent, so the screen is not darkened, yet it catches a tap beside the panel and
    // hides it. It is created before the panel so that it lies behind.
    Image& shade = AddBackdrop(root, "Background", Color::Black().WithAlpha(0));
    MakeButton(shade).Clicked.Wire(&description, &AchivmentDescription::Hide);
    description.Background = shade;
    Image& panel = AddPanel(root, "Panel", At({}, {420, 150}), Theme::Raised);
    // With the pivot at the middle of the lower edge, the position given to the panel is where its
    // bottom stands, and the panel rises above that point.
    panel.GetRectTransform()->Pivot = {0.5f, 0};
    description.Panel = panel.GetRectTransform();
    description.AchievmentsAtlas = Atlas(GameArt::Achievements);
    description.ImgAchievment = AddImage(panel, "Icon", At(Align::Left, {14, 0}, {96, 96}), {}, Color::White());
    description.LblName =
        Caption(panel, "Name", At(Align::TopLeft, {124, -10}, {280, 34}), "", 24, Theme::Text, Align::Left);
    description.LblDescription = AddLabel(panel, "Description", At(Align::TopLeft, {124, -46}, {280, 56}), "",
                                          {.Size = 17, .Ink = Theme::MutedText, .Alignment = Align::TopLeft});
    description.LblCount =
        Caption(panel, "Count", At(Align::BottomLeft, {124, 10}, {280, 28}), "", 18, Theme::Gold, Align::Left);
    // Both start hidden: an active shade would swallow the taps meant for the profile under it.
    shade.GetGameObject().SetActive(false);
    panel.GetGameObject().SetActive(false);
    return description;
}

// Builds the wide profile under a root of its own, with the mini profile on the left and the rest
// beside it. It shares the small helpers with BuildProfileView but fills a different view class,
// so a change to one layout does not reach the other.
UserProfileView& BuildUserProfileView(Parent parent) {
    GameObject& root = AddBox(parent, "User Profile View");
    auto& view = root.AddComponent<UserProfileView>();
    view.TransparentSprite = GetSprite(WidgetSprites::Panel);
    view.FlagsAtlas = Atlas(GameArt::Flags);
    view.LeaguesAtlas = Atlas(GameArt::Leagues);
    view.BoostersAtlas = Atlas(GameArt::Boosters);

    // The mini profile on the left.
    Image& mini = AddPanel(root, "Mini", Strip(Align::Left, 330, 0, 0), Color::FromRgb(0x17283b));
    GameObject& frameBox = AddBox(mini, "Avatar", At(Align::Top, {0, -40}, {180, 180}));
    // As in the other profile, the photo comes before the frame and is inset by 20, here 140 wide
    // in a box of 180.
    view.Avatar = AvatarPicture::AddRaw(frameBox, "Photo", Fill(Insets::All(20)));
    view.Avatar->RawImage->GetGameObject().SetActive(false); // Until a picture comes.
    view.LeagueFrameMini = AddImage(frameBox, "Frame", Fill(), {}, Color::White());
    view.LeagueFrameMini->SetSprite(Atlas(GameArt::Leagues)->GetSprite("league frame newbie"));
    view.LeagueMarkMini = AddImage(frameBox, "Mark", At(Align::Bottom, {0, -14}, {56, 56}), {}, Color::White());
    view.LeagueMarkMini->SetSprite(Atlas(GameArt::Leagues)->GetSprite("league mark newbie"));
    // Set 26 right of the middle to leave the left side to the flag.
    view.ScreenNameMini = Value(mini, "Name", At(Align::Top, {26, -236}, {220, 46}), 32);
    view.CountryMini = AddImage(mini, "Flag", At(Align::Top, {-100, -236}, {44, 30}), {}, Color::White());
    view.RatingMini = Value(mini, "Rating", At(Align::Top, {0, -286}, {290, 36}), 26, Theme::Gold);
    const SpriteAtlasPtr currency = Atlas(GameArt::Currency);
    const char* kinds[] = {"coins", "chips"};
    // Index for index with kinds, whose strings are both the sprite names in the currency atlas
    // and the names of the objects.
    Ref<Text>* balances[] = {&view.CoinsMini, &view.ChipsMini};
    for (int i = 0; i < 2; ++i) {
        // Coins stand left of the middle and chips right. Each icon is 40 left of its column's
        // center and the number 16 right of it.
        const float x = i == 0 ? -70 : 70;
        Image& icon = AddImage(mini, std::string(kinds[i]) + " Icon", At(Align::Top, {x - 40, -344}, {36, 36}), {},
                               Color::White());
        icon.SetSprite(currency ? currency->GetSprite(kinds[i]) : nullptr);
        *balances[i] = Value(mini, std::string(kinds[i]), At(Align::Top, {x + 16, -344}, {100, 36}), 26, Theme::Gold);
    }

    // League, rating and progress.
    GameObject& main = AddBox(root, "Main", Fill({.Left = 360, .Bottom = 20, .Right = 30, .Top = 30}));
    view.LeagueMark = AddImage(main, "League Mark", At(Align::TopLeft, {0, 0}, {96, 96}), {}, Color::White());
    view.LeagueMark->SetSprite(Atlas(GameArt::Leagues)->GetSprite("league mark newbie"));
    view.LegaueName = Value(main, "League", At(Align::TopLeft, {110, -6}, {300, 44}), 34, Theme::Text, Align::Left);
    GameObject& pointsLabel = Caption(main, "Points Label", At(Align::TopLeft, {110, -56}, {110, 34}),
                                      Term("Popup/Profile/Points"), 20, Theme::MutedText, Align::Left)
                                  .GetGameObject();
    // Kept in a field of its own because the view hides this caption on narrow screens.
    view.PointsLabel = pointsLabel;
    view.Points = Value(main, "Points", At(Align::TopLeft, {220, -54}, {110, 38}), 30, Theme::Gold, Align::Left);
    Image& change =
        AddImage(main, "Points Change", At(Align::TopLeft, {340, -56}, {100, 34}), WidgetSprites::Field, Theme::Sunken);
    view.PointsChangeGO = &change.GetGameObject();
    view.PointsChangeBackground = change;
    view.PositiveChange = GetSprite(WidgetSprites::Field);
    view.NegativeChange = GetSprite(WidgetSprites::Outline);
    view.PointsChange = Value(change, "Value", Fill(), 22, Theme::Text);

    GameObject& progress = AddBox(main, "Progress", At(Align::TopRight, {0, -24}, {420, 26}));
    view.Progress = progress;
    AddImage(progress, "Track", Fill(), WidgetSprites::Track, Theme::Sunken);
    // New is made first and Old second, so Old lies on top. Fill already stretches the anchors
    // over the track, so only the pivot has to be moved to the left edge for the bars to grow to
    // the right.
    for (const bool old : {false, true}) {
        Image& bar =
            AddImage(progress, old ? "Old" : "New", Fill(), WidgetSprites::Track, old ? Theme::Primary : Theme::Gold);
        bar.GetRectTransform()->Pivot = {0, 0.5f};
        (old ? view.OldProgress : view.NewProgress) = bar.GetRectTransform();
    }
    view.Division = Caption(progress, "Division", At(Align::Bottom, {0, -32}, {420, 28}), "", 20);
    // Shares the upper right corner with the progress bar; UpdateProgress shows one and hides the
    // other.
    view.PromoSeries = AddPromoSeries(main, At(Align::TopRight, {0, 0}, {440, 100}));

    // Statistics, booster slots and the arrow.
    const char* captions[] = {"Popup/Profile/Place", "Popup/Profile/Games", "Popup/Profile/Wins",
                              "Popup/Profile/FirstPlace"};
    Ref<Text>* values[] = {&view.Place, &view.GamesTotal, &view.WinsTotal, &view.FirstPlace};
    // The captions are kept here, unlike in BuildProfileView, because the view changes their font
    // size with the shape of the screen.
    Ref<Text>* labels[] = {&view.PlaceLabel, &view.GamesTotalLabel, &view.WinsTotalLabel, &view.FirstPlaceLabel};
    for (int i = 0; i < 4; ++i) {
        // The panels start at 0, 150, 300 and 450, so the fourth ends at 590.
        GameObject& stat = AddPanel(main, std::string("Stat ") + std::to_string(i),
                                    At(Align::TopLeft, {i * 150.0f, -130}, {140, 90}), Theme::Raised)
                               .GetGameObject();
        *labels[i] = Caption(stat, "Caption", At(Align::Top, {0, -6}, {130, 26}), Term(captions[i]), 18);
        *values[i] = Value(stat, "Value", At(Align::Bottom, {0, 8}, {130, 42}), 32);
    }
    for (int i = 0; i < 3; ++i) {
        // Measured from the right edge, the slots end at 250, 160 and 70. The arrow's box takes
        // the last 60, which leaves 10 between them.
        Image& slot = AddPanel(main, "Booster " + std::to_string(i),
                               At(Align::TopRight, {-250.0f + i * 90, -135}, {80, 80}), Theme::Sunken);
        // Added from left to right, since the view takes index i as slot i + 1. There is no
        // separate plus here; an empty slot shows AddBoosterSprite in the icon itself.
        view.BoosterIcons.push_back(AddImage(slot, "Icon", Sized(60, 60), {}, Color::White()));
        view.BoosterIcons.back()->SetSprite(Atlas(GameArt::Boosters)->GetSprite("booster_none"));
    }
    view.AddBoosterSprite = GetSprite(WidgetSprites::Plus);
    GameObject& arrowBox = AddBox(main, "Profile Arrow", At(Align::TopRight, {0, -145}, {60, 60}));
    view.ProfileArrowContainer = arrowBox;
    // The arrow is a child of the container, so the view can turn it while the container alone
    // decides whether it shows.
    view.ProfileArrow = AddImage(arrowBox, "Arrow", Fill(), WidgetSprites::Arrow, Theme::Gold).GetRectTransform();

    // The held achievements: the profile's row and the gratitude row.
    Caption(main, "Achievements", At(Align::TopLeft, {0, -250}, {400, 30}), Term("Popup/Profile/AchievementsTitle"), 20,
            Theme::MutedText, Align::Left);
    // The caption stands beside the row, not in it, because the view destroys all of the row's
    // children before it fills the row again. The same holds for the gratitude row.
    HorizontalLayoutGroup& held = AddRow(main, "Achievements Profile", At(Align::TopLeft, {0, -286}, {900, 96}), 12);
    held.ChildAlignment = Align::Left;
    view.AchivmentsProfileRoot = &held.GetGameObject();
    Caption(main, "Gratitude", At(Align::TopLeft, {0, -400}, {400, 30}), Term("Popup/Profile/GratitudeTitle"), 20,
            Theme::MutedText, Align::Left);
    HorizontalLayoutGroup& gratitude =
        AddRow(main, "Achievements Gratitude", At(Align::TopLeft, {0, -436}, {900, 96}), 12);
    gratitude.ChildAlignment = Align::Left;
    view.AchivmentsGratitudeRoot = &gratitude.GetGameObject();
    // Lies directly under the root, outside both rows, and so survives their clearing.
    Image& iconFace = AddPanel(root, "Achievement Icon Template", Sized(84, 84), Theme::Raised);
    auto& icon = iconFace.GetGameObject().AddComponent<AchivmentView>();
    icon.AchivmentsAtlas = Atlas(GameArt::Achievements);
    icon.Achivment = AddImage(iconFace, "Icon", Fill(Insets::All(8)), {}, Color::White());
    icon.Achivment->SetSprite(UnknownAchievement());
    MakeButton(iconFace).Clicked.Wire(&icon, &AchivmentView::ShowDescription);
    // Only the clones are switched on, by UpdateAchievements.
    iconFace.GetGameObject().SetActive(false);
    view.AchievementIconTemplate = icon;
    // Built last under the same root, so the description and its shade lie above the profile.
    view.AchivmentDescription = BuildAchivmentDescription(root);
    return view;
}

namespace {

// The card of a popup that grows out of the control it was opened from, with a blackout of its own.
Image& AddGrowingCard(Popup& popup, Vector2 size) {
    // The animation brings the card and a blackout; the popup is only pointed at them, and the
    // caller gets the card's Image to build on.
    FromCellPopupAnim& anim = AddFromCellPopup(popup, "Card Animation", size);
    // Opened from no control, the card grows out of its own middle.
    anim.DefaultSourceRect = AddBox(anim, "Default Source", Sized(size.x / 4, size.y / 4)).GetRectTransform();
    popup.Animation = anim;
    // The animation's blackout is the one in use, so the popup is given type 0 here.
    popup.BlackoutType = 0;
    popup.Container = anim.DestinationRect;
    // A tap beside the card closes the popup, not only its animation.
    anim.Blackout->GetComponent<Button>()->Clicked.Wire(&popup, &Popup::Hide);
    return *anim.DestinationRect->GetGameObject().GetComponent<Image>();
}

// The profile popup's arguments for the table's seats and the menu's lists.
class ProfilePopupArgs : public UserProfiles {
public:
    // Makes a new arguments object on each call, so callers never share one.
    PopupArgsPtr ProfileArgs(const std::string& userId) const override {
        return std::make_shared<PopupProfileArgs>(userId);
    }
};

} // namespace

// Builds the popup with another user's profile and returns its content, so that a caller can go on
// wiring it. tableChat decides whether the two buttons in the mini profile also count as the
// table's chat buttons.
OtherUserProfile& AddProfilePopup(PopupController& controller, bool tableChat) {
    // Installed only when there is none yet, so a second popup does not replace a service that
    // others may already hold.
    if (!platform::Engine::Current().Find<UserProfiles>())
        platform::Engine::Current().Install<UserProfiles>(std::make_unique<ProfilePopupArgs>());
    auto& popup = AddBox(controller, "User Profile Popup").AddComponent<Popup>(PopupType::UserProfile);
    controller.popups.push_back(popup);
    Image& face = AddPanel(popup, "Card", At({}, {1280, 680}));
    // The card starts hidden, and as the popup's container it is what the popup shows.
    face.GetGameObject().SetActive(false);
    popup.Container = face.GetRectTransform();
    auto& content = face.GetGameObject().AddComponent<OtherUserProfile>();
    Image& mini = AddPanel(face, "Mini", Strip(Align::Left, 300, 0, 0), Color::FromRgb(0x17283b));
    // On a card of 1280 by 680 this leaves 960 by 600 for the profile, just the width that
    // BuildProfileView fills.
    GameObject& main = AddBox(face, "Main", Fill({.Left = 310, .Bottom = 10, .Right = 10, .Top = 70}));
    UserAchievementView& detail = BuildAchievementDetail(face);
    content.UserProfileView = BuildProfileView(mini, main, &detail);
    // The detail had to exist before the profile, so it was created first and would lie under the
    // profile without this.
    detail.GetGameObject().SetAsLastSibling();
    AddIconButton(face, "Close", At(Align::TopRight, {-14, -14}, {56, 56}), WidgetSprites::Close, Theme::Text)
        .Clicked.Wire(&content, &OtherUserProfile::ShowSettings);
    Button& phrases = AddButton(mini, "Game Phrases", At(Align::Bottom, {0, 110}, {240, 64}),
                                Term("Popup/Profile/SendPhrase"), Theme::Secondary);
    phrases.Clicked.Wire(&content, &OtherUserProfile::ShowGamePhrases);
    Button& gifts =
        AddButton(mini, "Virtual Gifts", At(Align::Bottom, {0, 30}, {240, 64}), Term("Popup/Profile/SendGift"));
    gifts.Clicked.Wire(&content, &OtherUserProfile::PickVirtualGift);
    content.GamePhrases = &phrases.GetGameObject();
    content.VirtualGifts = &gifts.GetGameObject();
    // The chat fields point to the same two objects as the fields above. Without tableChat they
    // stay unset.
    if (tableChat) {
        content.ChatPhrases = &phrases.GetGameObject();
        content.ChatGifts = &gifts.GetGameObject();
    }
    // Show runs when the popup opens and UpdatePopup when it is updated while open, so the content
    // itself is built just once.
    popup.OnShow.Wire(&content, &OtherUserProfile::Show);
    popup.OnUpdate.Wire(&content, &OtherUserProfile::UpdatePopup);
    return content;
}

// Builds the popup for a single received gift. The card is made first, because the view and all
// its widgets are put on it, and OnShow is wired last to hand over to the view.
void AddGiftPopup(PopupController& controller) {
    auto& popup = AddBox(controller, "User Virtual Gift").AddComponent<Popup>(PopupType::UserVirtualGift);
    controller.popups.push_back(popup);
    Image& face = AddGrowingCard(popup, {560, 560});
    auto& view = face.GetGameObject().AddComponent<UserVirtualGiftView>();
    view.Normalizer = AddPicture(face, "Gift", At(Align::Top, {0, -30}, {180, 180}));
    view.Placeholder = GetSprite(WidgetSprites::Circle);
    view.CountLabel = Value(face, "Count", At(Align::Top, {150, -170}, {100, 40}), 30, Theme::Gold);
    view.NameLabel = Value(face, "Name", At(Align::Top, {0, -226}, {500, 44}), 32);
    // Caption, name and tap area stand in one box, kept as SenderNameGO, so the whole line can be
    // hidden at once.
    GameObject& sender = AddBox(face, "Sender", At(Align::Top, {0, -280}, {500, 40}));
    Caption(sender, "Caption", At(Align::Left, {0, 0}, {180, 40}), Term("Popup/UserVirtualGift/From"), 22,
            Theme::MutedText, Align::Left);
    view.SenderNameLabel = Value(sender, "Name", Fill({.Left = 190}), 26, Theme::Gold, Align::Left);
    // Covers the whole line, so a tap on the caption opens the sender's profile as well as a tap
    // on the name.
    MakeButton(AddImage(sender, "Hit", Fill(), {}, Color::White().WithAlpha(0)))
        .Clicked.Wire(&view, &UserVirtualGiftView::ShowSenderProfile);
    view.SenderNameGO = sender;
    view.DateLabel = Caption(face, "Date", At(Align::Top, {0, -330}, {500, 34}), "", 20);
    view.PrivateLabel =
        AddNote(face, "Private", At(Align::Top, {-120, -376}, {220, 34}), "Popup/UserVirtualGift/Private");
    view.AnonLabel = AddNote(face, "Anon", At(Align::Top, {120, -376}, {220, 34}), "Popup/UserVirtualGift/Anon");
    Button& remove = AddButton(face, "Delete", At(Align::Bottom, {-130, 40}, {220, 64}),
                               Term("Popup/UserVirtualGift/Delete"), Theme::Danger);
    remove.Clicked.Wire(&view, &UserVirtualGiftView::Delete);
    // The object is kept so that the view can show or hide the button by itself, apart from the
    // one that closes the popup.
    view.DeleteButton = &remove.GetGameObject();
    AddButton(face, "Close", At(Align::Bottom, {130, 40}, {220, 64}), Term("Popup/Common/OK"), Theme::Secondary)
        .Clicked.Wire(&popup, &Popup::Hide);
    popup.OnShow.Wire(&view, &UserVirtualGiftView::Show);
}

// Builds the popup for choosing a gift to send. One card holds two full layers, the grid with its
// tabs and the purchase panel, and the view keeps both. The tabs, the tab template and the cells
// all point to the one DlcTablePacks on the card, so they work from the same packs.
void AddPickGiftPopup(PopupController& controller) {
    auto& popup = AddBox(controller, "Pick User Virtual Gift").AddComponent<Popup>(PopupType::PickUserVirtualGift);
    controller.popups.push_back(popup);
    Image& face = AddGrowingCard(popup, {1200, 640});
    auto& view = face.GetGameObject().AddComponent<PickUserVirtualGiftView>();
    auto& packs = face.GetGameObject().AddComponent<DlcTablePacks>();
    // The cross calls the view's Back and not the popup's Hide, because the view decides which of
    // the two layers is left.
    AddIconButton(face, "Back", At(Align::TopRight, {-14, -14}, {56, 56}), WidgetSprites::Close, Theme::Text)
        .Clicked.Wire(&view, &PickUserVirtualGiftView::Back);

    // Tabs and the grid.
    GameObject& main = AddBox(face, "Main");
    view.MainContainer = main;
    // The top inset of 100 clears the tab row, which ends at 84.
    GameObject& content = AddBox(main, "Content", Fill({.Left = 20, .Bottom = 20, .Right = 20, .Top = 100}));
    auto& tabs = main.AddComponent<DlcPackTabs>();
    tabs.Packs = &packs;
    HorizontalLayoutGroup& tabRow = AddRow(main, "Tabs", At(Align::TopLeft, {24, -20}, {1000, 64}), 8);
    tabRow.ChildAlignment = Align::Left; // The first tab at the start, whether or not the recent tab shows.
    tabs.TabsRoot = tabRow.GetRectTransform();
    // The group sits on the content box, so it acts on the grid and leaves the tabs alone.
    tabs.TabContentGroup = content.AddComponent<CanvasGroup>();
    Image& tabFace = AddPanel(main, "Tab Template", Sized(200, 60), Theme::Raised);
    auto& tab = tabFace.GetGameObject().AddComponent<DlcPackTab>();
    tab.Background = tabFace;
    tab.ActiveSprite = GetSprite(WidgetSprites::Button);
    tab.NeutralSprite = GetSprite(WidgetSprites::Panel);
    tab.LastIconSprite = GetSprite(WidgetSprites::Spinner);
    tab.Packs = &packs;
    // Icon and name get a box and a group of their own, so they can be changed together without
    // the tab's background.
    GameObject& inside = AddBox(tabFace, "Content");
    tab.ContentGroup = inside.AddComponent<CanvasGroup>();
    // The icon ends at 54 and the name starts at 58.
    tab.Icon = AddPicture(inside, "Icon", At(Align::Left, {10, 0}, {44, 44}));
    tab.Name = Value(inside, "Name", Fill({.Left = 58, .Right = 12}), 24);
    Button& tabButton = MakeButton(tabFace);
    tab.Button = tabButton;
    tabButton.Clicked.Wire(&tab, &DlcPackTab::OnClick);
    // The template is only copied from; left active it would stand in the popup as an empty tab.
    tabFace.GetGameObject().SetActive(false);
    tabs.TabTemplate = tab;
    view.DlcPackTabs = tabs;

    auto& scroller = content.AddComponent<PickUserVirtualGiftScroller>();
    VirtualList& list = AddList(content, "Grid", Fill());
    scroller.Scroller = list;
    auto& row = AddCellTemplate<ChatGiftCellView>(list, "Row Template");
    const float side = 120;
    const float step = side + 14;
    // Centers the cells for whatever count the scroller has. With a step of 134, four cells would
    // stand at -201, -67, 67 and 201.
    const float first = -step * (scroller.NumberOfCellsPerRow - 1) / 2;
    for (int i = 0; i < scroller.NumberOfCellsPerRow; ++i) {
        Image& cellFace =
            AddPanel(row, "Cell " + std::to_string(i), At({first + step * i, 0}, {side, side}), Theme::Raised);
        auto& cell = cellFace.GetGameObject().AddComponent<ChatGiftRowCellView>();
        cell.Background = cellFace;
        // The three backgrounds share one sprite, so the state of a cell does not change its shape
        // here.
        cell.NormalBG = cell.FavoritesBG = cell.SelectedBG = GetSprite(WidgetSprites::Panel);
        cell.Placeholder = GetSprite(WidgetSprites::Circle);
        cell.Packs = &packs;
        // The cell class also serves other packs, so it has to be told that these are gifts.
        cell.Kind = ChatPackKind::Gifts;
        GameObject& cellInside = AddBox(cellFace, "Container");
        cell.Container = cellInside;
        // The picture and the price go into the container, while the background and the click stay
        // on the cell's face, outside it.
        cell.Smile = AddPicture(cellInside, "Gift", Fill(Insets::All(12)));
        cell.PriceText = chat::AddCellPrice(cellInside, Theme::Gold);
        MakeButton(cellFace).Clicked.Wire(&cell, &ChatRowCellView::OnClick);
        row.rowCellViews.push_back(cell);
    }
    scroller.CellTemplate = row;
    view.PickUserVirtualGiftScroller = scroller;

    // The purchase panel.
    GameObject& buy = AddBox(face, "Purchase");
    auto& purchase = buy.AddComponent<PurchaseUserVirtualGiftView>();
    GameObject& panel = AddBox(buy, "Container");
    purchase.Container = panel;
    purchase.Normalizer = AddPicture(panel, "Gift", At(Align::Left, {120, 40}, {260, 260}));
    purchase.GiftNameLabel = Value(panel, "Name", At(Align::Top, {160, -60}, {560, 50}), 36);
    purchase.DurationLabel = Caption(panel, "Duration", At(Align::Top, {160, -114}, {560, 34}), "", 22);
    Caption(panel, "Count Caption", At(Align::Top, {-10, -180}, {200, 34}), Term("Popup/UserGift/Count"), 22,
            Theme::MutedText, Align::Left);
    purchase.CountLabel = Value(panel, "Count", At(Align::Top, {420, -180}, {80, 40}), 32, Theme::Gold);
    // The range runs from 1 to 10, so the slider cannot give a count of zero.
    Slider& slider = AddSlider(panel, "Count Slider", At(Align::Top, {160, -230}, {520, 40}), 1, 10);
    // The handle glides instead of jumping, so CountValueChanged also gets values between whole
    // counts, such as 3.4.
    slider.WholeNumbers = false;
    slider.ValueChanged.Wire(&purchase, &PurchaseUserVirtualGiftView::CountValueChanged);
    purchase.CountSlider = slider;
    purchase.PrivateToggle =
        AddToggle(panel, "Private", At(Align::Top, {40, -300}, {260, 48}), Term("Popup/UserGift/Private"));
    purchase.AnonToggle = AddToggle(panel, "Anon", At(Align::Top, {300, -300}, {260, 48}), Term("Popup/UserGift/Anon"));
    purchase.CurrencyIcon = AddImage(panel, "Currency", At(Align::Bottom, {40, 150}, {300, 300}), {}, Color::White());
    purchase.PriceLabel = Value(panel, "Price", At(Align::Bottom, {160, 150}, {160, 50}), 36, Theme::Gold);
    AddButton(panel, "Send", At(Align::Bottom, {160, 50}, {280, 72}), Term("Popup/UserGift/Send"))
        .Clicked.Wire(&purchase, &PurchaseUserVirtualGiftView::Send);
    // The popup opens on the grid, and the purchase panel waits until a gift is picked.
    panel.SetActive(false);
    view.PurchaseUserVirtualGift = purchase;
    popup.OnShow.Wire(&view, &PickUserVirtualGiftView::Show);
}

// Registers two cards: the question, and the message that the profile is gone. They have popup
// types of their own, so each can be opened without the other.
void AddDeleteProfilePopups(PopupController& controller) {
    const AuthPopups::Card confirm = AuthPopups::AddCard(controller, PopupType::DeleteProfile, "Delete Profile",
                                                         "Popup/DeleteProfile/Title", "Popup/DeleteProfile/Message");
    auto& deletion = confirm.Face.AddComponent<DeleteProfilePopup>();
    // The two buttons stand 140 to either side of the middle; the single OK of the second card
    // stands at 0.
    AuthPopups::AddCardButton(confirm, "Delete", "Popup/DeleteProfile/Delete", -140, Theme::Danger)
        .Clicked.Wire(&deletion, &DeleteProfilePopup::DeleteProfile);
    AuthPopups::AddCardButton(confirm, "Cancel", "Popup/Common/Cancel", 140, Theme::Secondary)
        .Clicked.Wire(&confirm.Dialog, &Popup::Hide);
    const AuthPopups::Card done = AuthPopups::AddCard(controller, PopupType::ProfileDeleted, "Profile Deleted",
                                                      "Popup/ProfileDeleted/Title", "Popup/ProfileDeleted/Message");
    AuthPopups::AddCardButton(done, "OK", "Popup/Common/OK", 0).Clicked.Wire(&done.Dialog, &Popup::Hide);
}

// Adds the menu's set of popups to a controller. The profile popup is made without naming
// tableChat, so the default from its declaration applies.
void AddPopups(PopupController& controller) {
    AddProfilePopup(controller);
    AddPickGiftPopup(controller);
    AddGiftPopup(controller);
    AddDeleteProfilePopups(controller);
}

UserProfileMenu* InstallInMenu() {
    GameObject* panel = GameObject::FindInScene("Canvas/User Profile");
    GameObject* page = panel ? panel->Find("Page") : nullptr;
    GameObject* strip = panel ? panel->Find("Strip") : nullptr;
    if (!page || !strip)
        return nullptr;
    // The stand-in's labels go; the handle stays.
    for (const char* name : {"Avatar", "Name", "Chips Caption", "Chips"})
        if (GameObject* old = strip->Find(name))
            old->DestroyImmediate();

    // The content view is laid out 980 by 590; on the page it stands a little smaller.
    GameObject& main = AddBox(*page, "Profile", At(Align::Top, {0, -118}, {980, 590}));
    // Scaled as a whole to about 823 by 496, which keeps all the positions inside valid.
    main.GetTransform().SetLocalScale({0.84f, 0.84f, 1});
    GameObject* popupsObject = GameObject::FindInScene("Canvas/Popups");
    // Without a controller the page is still built, but the popups and the button for deleting the
    // account are left out.
    PopupController* controller = popupsObject ? popupsObject->GetComponent<PopupController>() : nullptr;
    // Built on the page and not inside the scaled box, so the detail keeps its full size.
    UserAchievementView& detail = BuildAchievementDetail(*page);
    OtherUserProfileView& view = BuildProfileView(*strip, main, &detail);
    detail.GetGameObject().SetAsLastSibling();

    // The block goes on the strip and borrows the avatar and the chips label from the view, so
    // both write to the same widgets.
    auto& block = strip->AddComponent<UserProfileMenu>();
    block.UserProfileView = view;
    block.Avatar = view.Avatar;
    block.ChipsMini = view.ChipsMini;
    // Found by path through the names "Profile" and "Profile Container" given in this code;
    // renaming either would leave this field null.
    block.UserVirtualGiftsContainer = GameObject::FindInScene("Canvas/User Profile/Page/Profile/Profile Container");
    Image& dot = AddImage(*strip, "Online", At(Align::Top, {70, -48}, {26, 26}), WidgetSprites::Circle, Color::White());
    block.OnlineIndicator = dot;
    block.GreenDot = Atlas(GameArt::Pictures)->GetSprite("presence online");
    block.RedDot = Atlas(GameArt::Pictures)->GetSprite("presence offline");

    // The achievements row grows over the page into the full list.
    GameObject& grow = AddBox(main, "Achievements Panel");
    auto& animation = grow.AddComponent<AchievementsAnimation>();
    Image& background = AddPanel(grow, "Background", Fill(), Theme::Panel);
    animation.Backgroud = background.GetRectTransform();
    GameObject* row = GameObject::FindInScene("Canvas/User Profile/Page/Profile/Profile Container/Achievements Row");
    GameObject& collapsed = AddBox(background, "Collapsed");
    // The collapsed and the expanded content have a group each, so the animation can treat the two
    // apart.
    animation.Content1 = collapsed.AddComponent<CanvasGroup>();
    if (row) {
        // The existing row is moved, not rebuilt, so the view's references to its achievements
        // stay valid. Its layout is then applied anew, because the new parent has another size.
        row->SetParent(&collapsed, false);
        if (RectTransform* rect = row->GetRectTransform())
            Fill({.Top = 36}).ApplyTo(*rect);
    }
    if (view.AchievemetnsLabel) {
        // The label moves with the row, into the 36 left free above it, so both belong to the
        // collapsed content.
        view.AchievemetnsLabel->GetGameObject().SetParent(&collapsed, false);
        At(Align::TopLeft, {10, -4}, {500, 28}).ApplyTo(*view.AchievemetnsLabel->GetRectTransform());
    }
    Button& open = AddButton(collapsed, "Open", At(Align::TopRight, {-10, -2}, {150, 34}),
                             Term("Popup/Profile/AllAchievements"), Theme::Secondary);
    // One tap has two handlers, this one to grow the panel and the one below to reload the list it
    // uncovers.
    open.Clicked.Wire(&animation, &AchievementsAnimation::Show);
    GameObject& expanded = AddBox(background, "Expanded");
    animation.Content2 = expanded.AddComponent<CanvasGroup>();
    // The page is the only place in this code that gives the view a full list; the profile popup
    // has just the row.
    view.UserAchievementsList =
        BuildAchievementsList(expanded, Fill({.Left = 10, .Bottom = 10, .Right = 10, .Top = 50}));
    open.Clicked.Wire(view.UserAchievementsList.Get(), &UserAchievementsList::ReloadData);
    AddIconButton(expanded, "Close", At(Align::TopRight, {-10, -6}, {44, 44}), WidgetSprites::Close, Theme::Text)
        .Clicked.Wire(&animation, &AchievementsAnimation::Hide);
    // Where the row stands in the profile's layout.
    animation.AnchorMinMini = {0, 0.43f};
    // Anchors count from the bottom. On a height of 590 the panel runs from about 204 to 336 below
    // the top, which takes in the label at 206 and the row from 240 to 330.
    animation.AnchorMaxMini = {1, 0.655f};
    block.AchievementsAnimation = animation;

    if (controller) {
        AddPopups(*controller);
        // Added only together with the popups, since the click opens one of them on this
        // controller.
        AddButton(*page, "Delete Account", At(Align::TopRight, {-24, -40}, {220, 56}),
                  Term("Popup/DeleteProfile/Title"), Theme::Danger)
            .Clicked.Wire(controller, [](PopupController& popups) { popups.ShowPopup(PopupType::DeleteProfile); });
    }
    // A name that the welcome popup saved shows at once.
    if (GameObject* guest = GameObject::FindInScene("Canvas/Popups/Guest Auth"))
        if (auto* welcome = guest->GetComponent<WelcomeSettings>())
            welcome->ProfileUpdated.Wire(&block, &UserProfileMenu::UpdateProfile);
    // The callback keeps no pointer to the block. It looks the instance up on each call and does
    // nothing when there is none, so it may be called at any time.
    OwnProfileBlock::UpdateProfile = [] {
        if (UserProfileMenu::Instance)
            UserProfileMenu::Instance->UpdateProfile();
    };
    // The same arrangement for a redraw from the cache, kept apart so that a caller can choose
    // between the two.
    OwnProfileBlock::UpdateProfileFromCache = [] {
        if (UserProfileMenu::Instance)
            UserProfileMenu::Instance->UpdateProfileFromCache();
    };
    return &block;
}

} // namespace qv::ProfileBuilders
