/*
 * Lays out three titled panels on one canvas, fills them with working widgets, and registers this
 * scene beside a second one that opens the audio menu by itself. BuildWidgets makes the camera,
 * the canvas and the panels first, then the picker, photo viewer and audio menu, and passes these
 * shared objects by reference to the fill functions. Buttons are wired to a target object, so a
 * click acts through the viewer, the avatar, the screenshot component or the audio menu.
 */
#include "app/demo/WidgetsDemo.h"

#include "core/debug/audio/DebugAudioMenuBuilder.h"
#include "core/gallery/HiResScreenShots.h"
#include "core/gallery/ImagePicker.h"
#include "core/gallery/PhotoViewerBuilder.h"
#include "core/gallery/UserPhotoViewer.h"
#include "core/managers/Managers.h"
#include "core/meshes/Image2.h"
#include "core/meshes/SkewedImage.h"
#include "core/popups/animations/FromCellPopupBuilder.h"
#include "core/selection/SelectionBuilders.h"
#include "core/text/widgets/OpenHyperlink.h"
#include "core/text/widgets/ScrollingTextManger.h"
#include "core/text/widgets/TimerTranslated.h"
#include "platform/scene/SceneManager.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"

namespace qv {

using namespace platform;
using namespace platform::ui;
using namespace std::chrono_literals;

namespace {

// Panels 416 wide at steps of 436 leave a gap of 20 between neighbours. The outer edges lie at 436
// + 208 = 644 from the middle, within the canvas half width of 667. A row of 368 leaves 24 free on
// either side of its panel.
constexpr Vector2 PanelSize{416, 700};
constexpr float PanelsApart = 436;
constexpr Vector2 LineSize{368, 60};

// Makes the second texture coordinate visible, as one gradient over all nine slices.
class GradientImage : public UI::Image2 {
    // The base fills the mesh first, because the tint is computed from the finished vertices. Uv2
    // (0, 0) gives the colour (0, 0.3, 1) and (1, 1) gives (1, 0.8, 0): red rises and blue falls
    // along x, green rises along y.
    void PopulateMesh(Mesh& mesh) const override {
        Image2::PopulateMesh(mesh);
        for (Vertex& vertex : mesh.Vertices)
            vertex.Tint = {vertex.Uv2.x, 0.3f + 0.5f * vertex.Uv2.y, 1 - vertex.Uv2.x, 1};
    }
};

// A countdown can run only once its scene stands.
class RunningTimer : public TimerTranslated {
    // The time is set before the countdown runs. 2 h 30 min 15 s gives hours, minutes and seconds
    // a value other than zero, so all three unit labels have something to show.
    void Start() override {
        SetTimeLeft(2h + 30min + 15s);
        Run();
    }
};

// Belongs on the same object as the DebugAudioMenu: GetComponent looks there, and its result is
// used without a test.
class OpenAudioMenu : public Component {
    void Start() override { GetComponent<DebugAudioMenu>()->Open(); }
};

// A full-width row at height `y` from the panel's middle, with positive values upwards. The title
// at 305 is 60 high and so reaches 335, just under the panel's top edge at 350.
Place Line(float y) {
    return At({0, y}, LineSize);
}

GameObject& AddTitledPanel(Canvas& canvas, const char* name, const char* title, float x) {
    GameObject& panel = AddPanel(canvas, name, At({x, 0}, PanelSize)).GetGameObject();
    AddLabel(panel, "Title", Line(305), Term(title), TitleStyle());
    return panel;
}

// Both pages take the same place, 70 below the tab row, so only one may be visible at a time. Each
// tab receives the object of its own page for that. Two tabs of 180 in a row of 368 leave 8
// between them.
void AddTabs(Parent panel, float y) {
    auto& group = Add<TabGroup>(panel, "Tabs", Line(y));
    for (const bool first : {true, false}) {
        const std::string name = first ? "Friends" : "Invites";
        Text& page =
            AddLabel(panel, name + " Page", Line(y - 70),
                     Term(first ? "Demo/Widgets/FriendsPage" : "Demo/Widgets/InvitesPage"), {.Ink = Theme::MutedText});
        AddTab(group, name, At(first ? Align::Left : Align::Right, {}, {180, LineSize.y}),
               Term(first ? "Friends/TabFriends/Title" : "Friends/TabInvites/Title"), page.GetGameObject(), first);
    }
}

void FillSelection(Parent panel, EnumPicker& picker) {
    using Type = GameDropdown::PickType;
    using Content = EnumPickerData::PickerContentType;
    AddSwitch(panel, "Switch On", At({-70, 225}, {110, 60}));
    AddSwitch(panel, "Switch Off", At({70, 225}, {110, 60})).SetIsOn(false);
    AddGameDropdown(panel, "Bots", Line(140), Type::bot,
                    {{0, Term("Common/Bot/Type/easy")},
                     {1, Term("Common/Bot/Type/master")},
                     {2, Term("Common/Bot/Type/professional")}});
    // The keys of this list are the bets themselves, not positions as in the list of bots, so the
    // value that selects the first item is 100 and not 0.
    auto& bet = AddGameDropdown(panel, "Bet", Line(60), Type::bet, {{100, "100"}, {500, "500"}, {1000, "1000"}});
    bet.Value = 100;
    // Relies on the items having been built by now, since `back()` needs a list that is not empty.
    // Here it is the bet of 1000.
    bet.Items.back()->SetState(false);
    // Chips and coins carry a number, the text entry a term that `Localize` marks for translation.
    // The third entry is disabled, so the picker also has one that differs in state.
    AddEnumPickerField(panel, "Stake", Line(-20), picker,
                       {{.ContentType = Content::Chips, .IntValue = 1500},
                        {.ContentType = Content::Coins, .IntValue = 250000},
                        {.ContentType = Content::Chips, .IntValue = 2000000, .Disabled = true},
                        {.ContentType = Content::Text, .Text = "Demo/Widgets/NoStake", .Localize = true}})
        .TitleTerm = "Common/GameType/Full";
    AddTabs(panel, -140);
}

// The label is a child of the masked window, so whatever runs past the window's edge is clipped.
void AddTicker(Parent panel, float y) {
    Image& window = AddImage(panel, "Ticker", Line(y), WidgetSprites::Field, Theme::Sunken);
    window.GetGameObject().AddComponent<Mask>();
    Text& text = AddLabel(window, "Text", At(Align::Left, {}, LineSize), {}, {.Alignment = Align::Left});
    // Without wrapping the text stays on one line and can grow wider than the window.
    text.Wrap = false;
    auto& ticker = window.GetGameObject().AddComponent<ScrollingTextManger>();
    // The ticker gets its label and its sizer, and the sizer its label, before SetText hands over
    // the text to work on.
    ticker.TextComponent = text;
    ticker.TextSizer = text.GetGameObject().AddComponent<TextSizer>();
    ticker.TextSizer->text = text;
    // Latin, Cyrillic and Georgian letters in one text, so the font has to cover three scripts.
    ticker.SetText("Anna • Борис • ნინო • Oscar • ");
}

// Returns the concrete type, so that a caller can go on to members such as SetSkewX in the same
// expression.
template <std::derived_from<Image> T>
T& AddMeshImage(Parent panel, std::string name, const Place& place, std::string_view sprite) {
    auto& image = Add<T>(panel, std::move(name), place);
    image.SetSprite(GetSprite(sprite));
    return image;
}

void FillTextAndMeshes(Parent panel) {
    // The label and the formats are set here while the scene is being built; RunningTimer starts
    // the countdown later, in Start.
    auto& timer = Add<RunningTimer>(panel, "Timer", Line(225));
    timer.lblTimer = AddLabel(timer, "Label", Fill(), {}, {.Ink = Theme::Gold});
    // The units in the user's language.
    timer.TextFromat = "{0}{1}{2}{3}{4}{5}";
    timer.TranslateTimeLabels = true;
    timer.HourLabel = "Recharge/Hours";
    timer.MinuteLabel = "Recharge/Minutes";
    timer.SecondLabel = "Recharge/Seconds";
    timer.UseMiliseconds = false;
    AddTicker(panel, 150);
    AddLabel(panel, "Link", Line(75), Term("Demo/Widgets/TermsLink")).GetGameObject().AddComponent<OpenHyperlink>();

    // The sliced type gives the image its nine slices, over which the gradient of GradientImage
    // has to run unbroken.
    AddMeshImage<GradientImage>(panel, "Sliced", At({0, -30}, {368, 110}), WidgetSprites::Panel).Type =
        ImageType::Sliced;
    // The two cards have the same size and the same skew value, so the pictures differ only in the
    // axis.
    AddMeshImage<SkewedImage>(panel, "Skew X", At({-120, -225}, {120, 177}), "rank_Q suit_H").SetSkewX(20);
    AddMeshImage<SkewedImage>(panel, "Skew Y", At({115, -235}, {120, 177}), "rank_K suit_S").SetSkewY(20);
}

// The normalizer's own rectangle is the bounding box and the picture is a child within it. Both
// references are set before the return, so the caller may normalize a picture at once.
SpriteNormalizer& AddPicture(Parent parent, std::string name, const Place& place) {
    auto& view = Add<SpriteNormalizer>(parent, std::move(name), place);
    view.BoundingBox = view.GetRectTransform();
    view.RawImage = Add<RawImage>(view, "Picture");
    return view;
}

void FillTools(Parent panel, Camera& camera, UserPhotoViewer& viewer, DebugAudioMenu& audioMenu) {
    SpriteNormalizer& avatar = AddPicture(panel, "Avatar", At({0, 160}, {180, 180}));
    avatar.Normalize(viewer.DefaultAvatar);
    // The texture is read at the click, so the viewer shows a picture picked in the meantime and
    // not the default one.
    MakeButton(*avatar.RawImage).Clicked.Wire(&viewer, [avatar = Ref(avatar)](UserPhotoViewer& self) {
        self.Show(avatar->RawImage->GetTexture(), *avatar->BoundingBox, "1", "", "Anna");
    });
    AddButton(panel, "Pick", Line(0), Term("Popup/Welcome/Avatar")).Clicked.Wire(&avatar, [](SpriteNormalizer& self) {
        // The picker answers through a callback that may come after the avatar is gone. It
        // therefore holds a Ref and tests it before use.
        Managers::Instance()->GetImagePicker()->Pick([view = Ref(self)](const TexturePtr& picture) {
            if (view)
                view->Normalize(picture);
        });
    });

    // The component sits on the camera's object but still needs the camera assigned to its own
    // field.
    auto& shots = camera.GetGameObject().AddComponent<HiResScreenShots>();
    shots.cameraForScrenShots = camera;
    AddButton(panel, "Screenshot", Line(-80), Term("Demo/Widgets/Screenshot"))
        .Clicked.Wire(&shots, [](HiResScreenShots& self) { self.TakeHiResShot("widgets.png"); });
    AddButton(panel, "Audio", Line(-160), Term("Demo/Widgets/AudioMenu"))
        .Clicked.Wire(&audioMenu, &DebugAudioMenu::Open);
}

void BuildWidgets() {
    Camera& camera = AddCamera();
    Canvas& canvas = AddCanvas("Canvas", 0, {1334, 750}, RenderMode::Camera); // A screenshot leaves overlays out.
    AddBackdrop(canvas, "Background", Theme::Background);
    GameObject& selection = AddTitledPanel(canvas, "Selection", "Demo/Widgets/Selection", -PanelsApart);
    FillTextAndMeshes(AddTitledPanel(canvas, "Text and meshes", "Demo/Widgets/TextAndMeshes", 0));
    GameObject& tools = AddTitledPanel(canvas, "Tools", "Demo/Widgets/Tools", PanelsApart);

    // The picker, the viewer and the audio menu hang on the canvas and not in a panel, so they are
    // not tied to a panel's area.
    FillSelection(selection, AddEnumPicker(canvas, "Picker", 4));
    UserPhotoViewer& viewer = AddPhotoViewer(canvas);
    FillTools(tools, camera, viewer, AddDebugAudioMenu(canvas));
}

void BuildAudioMenu() {
    // OpenAudioMenu goes on the very object that holds the menu, where its GetComponent looks.
    AddDebugAudioMenu(AddCanvas("Canvas")).GetGameObject().AddComponent<OpenAudioMenu>();
}

} // namespace

void WidgetsDemo::Register() {
    // Only the builder functions are handed over; nothing of a scene is built here.
    Service<SceneManager>().Register(SceneName, BuildWidgets);
    Service<SceneManager>().Register(AudioMenuSceneName, BuildAudioMenu);
}

} // namespace qv
