/*
 * Assembles the whole table scene in code: camera, cards' places, seats, hands, canvases, panels
 * and the components that run the game. The helpers each create one group of objects and wire it
 * up, and GamePlayScene::Build stores the results in the Quorvane component, through which the
 * parts find one another. The order matters, as seats need the photo viewer, hands need the seats,
 * and the end screens are given the score list. Register only stores the builders; the scene is
 * built when the scene manager runs the registered function.
 */
#include "table/scene/GamePlayScene.h"

#include "core/art/GameArt.h"
#include "core/feedback/SceneDLCManager.h"
#include "core/gallery/PhotoViewerBuilder.h"
#include "core/managers/Managers.h"
#include "core/pools/PoolSetup.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/SceneNames.h"
#include "core/screen/CameraScaler.h"
#include "engine/offline/SinglePlayerServer.h"
#include "platform/Engine.h"
#include "platform/animation/Animation.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"
#include "table/GameInitiator.h"
#include "table/Quorvane.h"
#include "table/cards/CardBackBank.h"
#include "table/input/CardsInputSystem.h"
#include "table/menu/TableOverlayBuilders.h"
#include "table/panels/FinishGameControl.h"
#include "table/scene/StandIns.h"
#include "table/scene/TableViewBuilders.h"
#include "table/services/SceneLoadingScreen.h"
#include "table/views/DeckAnimation.h"
#include "table/views/DiscardPlaceAnimations.h"
#include "table/views/HidePopups.h"
#include "table/views/LonelyTrump.h"
#include "table/views/TableAnimation.h"
#include "table/views/WidowAnimations.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

// The table's frame is 1138 × 640 units around the centre; the canvases use the same units.
constexpr Vector2 Frame{1138, 640};

// Seats: the user's at the bottom right of its hand, the others in the top corners.
constexpr Vector2 BotSeat{502, -222};
constexpr Vector2 LeftSeat{-500, 228};
constexpr Vector2 RightSeat{500, 228};
constexpr float BotSeatScale = 0.75f;
constexpr float OtherSeatScale = 0.8f;

// Hands: the user's along the bottom, the others' backs under their seats.
constexpr Vector3 BotHand{0, -250, 0};
constexpr Vector3 LeftHand{-455, 80, 0};
constexpr Vector3 RightHand{455, 80, 0};
constexpr float BotCardScale = 0.52f;
constexpr float OtherCardScale = 0.28f;
constexpr float OtherHandWidth = 170;

// The widow above the middle, the discard slots where it was, a trick in the middle.
constexpr Vector3 WidowAt{0, 150, -60};
constexpr float WidowSpacing = 100;
constexpr Vector3 DiscardSlots[] = {{-62, 140, -20}, {62, 140, -20}};
// The order is bottom, left, top, right, and AddTableAnimation reads the slots by these indices. A
// smaller z is nearer the viewer: the tables' root lies at 800, the hands at 0, a trick at -40 and
// the widow at -60.
constexpr std::array<Vector3, 4> TrickSlots = {{{0, -20, -40}, {-95, 50, -40}, {0, 110, -40}, {95, 50, -40}}};
// Where a won trick slides off to, beyond the winner's side of the frame.
constexpr std::array<Vector3, 4> TrickGathers = {{{0, -450, -60}, {-720, 120, -60}, {0, 450, -60}, {720, 120, -60}}};
constexpr Vector3 LastTrickAt{0, 40, 0};
constexpr float LastTrickScale = 0.9f;
constexpr float LastTrickComesFrom = 620;
constexpr Vector3 LonelyTrumpAt{-500, 10, -60};

// The panels above the hand, so that the user's cards stay in reach.
constexpr Vector2 PanelAt{0, -60};

// The status bar's lines rise on the right, between the right seat's cards and the user's bid, where neither the chat's
// buttons, the panels nor a dealer's deck come.
constexpr Vector2 StatusAt{284, -100};
constexpr float StatusWidth = 280;

const char* AnchorName(Anchor anchor) {
    switch (anchor) {
    case Anchor::Bot:
        return "Bot";
    case Anchor::Left:
        return "Left";
    case Anchor::Top:
        return "Top";
    case Anchor::Right:
        return "Right";
    }
    // Reached only by a value outside the four anchors. The switch has no default, so a compiler
    // can warn when an anchor is added without a name.
    return "?";
}

// Makes an empty child object that marks a place. The views keep its transform, so a place is
// moved by changing the constants here and not the views.
Transform& Point(GameObject& parent, std::string name, Vector3 at) {
    Transform& point = GameObject::Create(std::move(name), &parent).GetTransform();
    point.SetPosition(at);
    return point;
}

// Returns null when either the atlas or the sprite in it is not found, so a caller must be able to
// do without the picture.
SpritePtr GameSprite(const char* atlas, std::string_view name) {
    const SpriteAtlasPtr found = Service<SpriteLibrary>().GetAtlas(atlas);
    return found ? found->GetSprite(name) : nullptr;
}

// Creates the hand with the marker points it needs and links it to its seat. The seat must already
// exist, since the hand is stored in it at the end.
PlayerHand& AddHand(GameObject& root, PlayerView& seat, Anchor anchor, Vector3 center, float scale, float width) {
    GameObject& object = GameObject::Create(std::string("Hand ") + std::string(AnchorName(anchor)), &root);
    auto& hand = object.AddComponent<PlayerHand>();
    hand.Anchor = anchor;
    hand.IsMainHand = anchor == Anchor::Bot;
    hand.CardsScale = scale;
    hand.ContainerWidth = width;
    hand.CardsContainer = Point(object, "CardsContainer", center);
    hand.CardsCenter = Point(object, "CardsCenter", center);
    // Another seat's dealt cards pile up nearer the table and then gather at the hand.
    const Vector3 inwards =
        anchor == Anchor::Bot ? Vector3{0, 40, 0} : Vector3{anchor == Anchor::Left ? 60.0f : -60.0f, 30, 0};
    // For the left hand at {-455, 80, 0} the first pile lies at {-395, 110, 0}, and the right hand
    // mirrors it at 395. The user's pile lies 40 above the hand, at y -210. The second destination
    // is the hand's own centre.
    hand.DistributionDestination = Point(object, "DistributionDestination", center + inwards);
    hand.DistributionDestination2 = Point(object, "DistributionDestination2", center);
    hand.FillDestination = Point(object, "FillDestination", center + Vector3{0, 60, 0});

    // A retake claim lays its cards out in a row above the hand.
    auto& places = object.AddComponent<RetakePositions>();
    // Index 0 is the list for three cards, hence `count - 3` below. The lists must stay in rising
    // order without a gap, or a claim would be laid out with the places of another count.
    RetakePositions::Places* sets[] = {&places.Positions3, &places.Positions4, &places.Positions5, &places.Positions6,
                                       &places.Positions7, &places.Positions8, &places.Positions9, &places.Positions10};
    // The user's row has a fixed place above the hand, while another seat's row follows its hand's
    // centre: the left one lies at {-455, 10, -80}.
    const Vector3 row = anchor == Anchor::Bot ? Vector3{0, -60, -80} : center + Vector3{0, -70, -80};
    const float step = anchor == Anchor::Bot ? 60.0f : 40.0f;
    // Subtracting (count - 1) / 2 centres each row. At the user's step of 60, three cards get x
    // -60, 0 and 60, and four get -90, -30, 30 and 90. The division is by a float so that even
    // counts keep their half step. Each card's z is 2 less than the last one's, so it overlaps its
    // left neighbour in a fixed order.
    for (int count = 3; count <= 10; ++count)
        for (int i = 0; i < count; ++i)
            sets[count - 3]->push_back(Point(
                object, "Retake" + std::to_string(count) + "_" + std::to_string(i),
                row + Vector3{step * (static_cast<float>(i) - (count - 1) / 2.0f), 0, -2.0f * static_cast<float>(i)}));
    hand.RetakePositions = places;
    seat.Hand = hand;
    return hand;
}

Deck& AddDeck(GameObject& root) {
    GameObject& object = GameObject::Create("Deck", &root);
    auto& deck = object.AddComponent<Deck>();
    deck.DeckAnimation = object.AddComponent<DeckAnimation>();
    // Lies 40 nearer the viewer than the widow, at {0, 150, -100}, so that what is moved there
    // passes in front of the widow's cards.
    deck.DeckAnimation->AboveWidowPosition = Point(object, "AboveWidow", WidowAt + Vector3{0, 0, -40});
    return deck;
}

Widow& AddWidow(GameObject& root) {
    GameObject& object = GameObject::Create("Widow", &root);
    auto& widow = object.AddComponent<Widow>();
    auto& animations = object.AddComponent<WidowAnimations>();
    widow.Anim = animations;
    widow.Container = Point(object, "Container", WidowAt);
    // The widow and its animations share this one container, so both work on the same parent
    // object.
    animations.Container = widow.Container;
    for (int i = 0; i < 3; ++i) {
        // Runs through -1, 0 and 1, which centres the three cards on the widow. The final places
        // get x -100, 0 and 100. The start places are closer together, at -40, 0 and 40, and 30
        // higher. With z at -58, -60 and -62 the right card lies in front.
        const auto x = static_cast<float>(i - 1);
        animations.PositionsStart[i] =
            Point(object, "Start" + std::to_string(i), WidowAt + Vector3{40 * x, 30, -2 * x});
        animations.Positions[i] =
            Point(object, "Place" + std::to_string(i), WidowAt + Vector3{WidowSpacing * x, 0, -2 * x});
    }
    animations.RotationPoint = Point(object, "RotationPoint", WidowAt + Vector3{-126, 0, -20});
    animations.RotationContainer = Point(object, "RotationContainer", {});
    return widow;
}

DiscardPlace& AddDiscardPlace(GameObject& root) {
    GameObject& object = GameObject::Create("DiscardPlace", &root);
    auto& place = object.AddComponent<DiscardPlace>();
    auto& animations = object.AddComponent<DiscardPlaceAnimations>();
    place.Anim = animations;
    place.Root = Point(object, "Root", {});
    place.Positions[0] = Point(object, "SlotLeft", DiscardSlots[0]);
    place.Positions[1] = Point(object, "SlotRight", DiscardSlots[1]);
    // A given card lands in front of its receiver, then waits beside the hand until the hand takes it.
    const std::pair<Anchor, std::pair<Vector3, Vector3>> points[] = {
        {Anchor::Bot, {{0, -110, -30}, {0, 20, -30}}},
        {Anchor::Left, {{-360, 80, -30}, {-300, 140, -30}}},
        {Anchor::Right, {{360, 80, -30}, {300, 140, -30}}},
        {Anchor::Top, {{0, 250, -30}, {0, 200, -30}}},
    };
    for (const auto& [anchor, at] : points) {
        // The anchor's numeric value is the index into the arrays, so the rows above may stand in
        // any order, but each anchor's value has to be within the arrays' size.
        const auto a = static_cast<std::size_t>(anchor);
        GameObject& container = GameObject::Create("Container" + std::string(AnchorName(anchor)), &object);
        animations.AnchorContainers[a] = container;
        animations.AnchorBackgrounds[a] = container.AddComponent<SpriteRenderer>();
        animations.AnchorPositions1[a] = Point(object, "Land" + std::string(AnchorName(anchor)), at.first);
        animations.AnchorPositions2[a] = Point(object, "Wait" + std::string(AnchorName(anchor)), at.second);
    }
    GameObject& main = GameObject::Create("MainContainer", &object);
    animations.MainContainer = main;
    animations.MainContainerBackgrounds.push_back(main.AddComponent<SpriteRenderer>());
    return place;
}

void AddTableAnimation(GameObject& root) {
    GameObject& clean = GameObject::Create("TableAnimation", &root);
    clean.AddComponent<Animation>();
    auto& animation = clean.AddComponent<TableAnimation>();
    // The object is both the container for the cards and the parent of the four places.
    animation.cardsContainer = clean.GetTransform();
    animation.cardBot = Point(clean, "Bot", TrickSlots[0]);
    animation.cardLeft = Point(clean, "Left", TrickSlots[1]);
    animation.cardTop = Point(clean, "Top", TrickSlots[2]);
    animation.cardRight = Point(clean, "Right", TrickSlots[3]);
    // Called last, once the container and all four places are set.
    animation.Init();
}

// Builds the view of a single trump suit: a scaled container with one renderer, and the six suit
// sprites to choose from. A sprite that is not found still goes into the list as null, so the
// later suits keep their indices. The order of the names is therefore part of the setup.
void AddLonelyTrump(GameObject& root) {
    GameObject& object = GameObject::Create("LonelyTrump", &root);
    auto& trump = object.AddComponent<LonelyTrump>();
    GameObject& container = GameObject::Create("Container", &object);
    container.GetTransform().SetLocalScale(Vector3::All(0.6f));
    trump.Container = container;
    trump.Renderer = container.AddComponent<SpriteRenderer>();
    for (const char* suit : {"suit_I", "suit_S", "suit_C", "suit_D", "suit_H", "suit_A"})
        trump.SuitSprites.push_back(GameSprite(GameArt::Suits, suit));
    trump.DefaultPosition = Point(object, "Rest", LonelyTrumpAt);
}

// A banner over the whole table: a light veil and, in its darker band above the trick, the line.
YourTurn& AddBanner(Canvas& canvas, std::string name) {
    GameObject& object = AddBox(canvas, std::move(name), Fill());
    Image& veil = AddImage(object, "Blur", Fill(), "banner veil", Color::White());
    // The veil is stretched over the whole canvas, so its picture does not keep its own
    // proportions.
    veil.PreserveAspect = false;
    Text& label = AddLabel(veil, "Label",
                           {{0.5f, GameArt::BannerBand}, {0.5f, GameArt::BannerBand}, Align::Center, {}, {800, 60}}, {},
                           {.Size = 40, .Ink = Theme::Gold, .Font = Theme::BoldFont, .Shrink = true});
    // Markup in the line is shown as plain characters instead of being read as formatting.
    label.RichText = false;
    auto& banner = object.AddComponent<YourTurn>();
    banner.BlurImage = veil;
    banner.Label = label;
    // The label is a child of the veil, so this hides both. The banner's own object stays active
    // and with it the component that shows the veil again.
    veil.GetGameObject().SetActive(false);
    return banner;
}

// The panels, moved above the hand.
template <class Panel>
Panel& Raised(Panel& panel) {
    // Replaces the position that the panel's builder gave its card: a card built at y -170 moves
    // up 110 units to -60. A panel without a child named "Panel" is left as it is. The same panel
    // is returned so that the call can wrap a Build inside an assignment.
    if (GameObject* card = panel.GetGameObject().Find("Panel"))
        if (RectTransform* rect = card->GetRectTransform())
            rect->AnchoredPosition = PanelAt;
    return panel;
}

// Lays the last-trick view over the table on the first press and puts it away on the next.
class LastTrickToggle : public Component {
public:
    Ref<qv::PrevTableHelper> Helper;

    void Toggle() {
        // Tested before the flag flips, so a press without a helper does not put the presses out
        // of step.
        if (!Helper)
            return;
        _shown = !_shown;
        if (_shown)
            Helper->Show();
        else
            Helper->Hide();
    }

private:
    bool _shown = false;
};

void AddTableCanvas(Quorvane& table, GameObject& root, PrevTableHelper& lastTrick, UserPhotoViewer& photos) {
    Canvas& canvas = AddCanvas("Table Canvas", 1, Frame);
    // Index 0 is the user's seat, 1 the left and 2 the right. Build hands out the hands by these
    // indices, so a change of order here has to be made there too.
    table.Players = {
        &TableViewBuilders::AddSeat(canvas, "Seat Bot", Anchor::Bot, BotSeat, -1, BotSeatScale, &photos),
        &TableViewBuilders::AddSeat(canvas, "Seat Left", Anchor::Left, LeftSeat, 1, OtherSeatScale, &photos),
        &TableViewBuilders::AddSeat(canvas, "Seat Right", Anchor::Right, RightSeat, -1, OtherSeatScale, &photos)};
    // The user's bid panel sits above the avatar: beside it there is the hand.
    if (GameObject* trick = table.Players[0]->GetGameObject().Find("Trick"))
        trick->GetRectTransform()->AnchoredPosition = {0, 118};
    table.StatusBar = TableViewBuilders::AddStatusBar(canvas, StatusAt, StatusWidth);

    // HidePopups is looked up on the press and not captured, because it is built only after this
    // canvas.
    AddButton(canvas, "Menu", At({-300, 295}, {150, 44}), Term("GamePlay/Table/Menu"), Theme::Secondary)
        .Clicked.Subscribe([] {
            if (HidePopups::Instance)
                HidePopups::Instance->ShowMenu();
        });
    // The toggle lives on the game's root object and keeps the shown state between presses; the
    // button only calls it.
    auto& toggle = root.AddComponent<LastTrickToggle>();
    toggle.Helper = lastTrick;
    AddButton(canvas, "LastTrick", At({-90, 295}, {170, 44}), Term("GamePlay/Table/LastTrick"), Theme::Secondary)
        .Clicked.Wire(&toggle, &LastTrickToggle::Toggle);
    Button& scores =
        AddButton(canvas, "Scores", At({90, 295}, {170, 44}), Term("GamePlay/Table/ScoreList"), Theme::Secondary);
    // The score list is read on the press because Build sets it after this canvas, and only when
    // it has a builder for it. Without one the button does nothing. The table is held as a Ref,
    // which is tested too, rather than as a bare pointer.
    scores.Clicked.Subscribe([table = Ref<Quorvane>(&table)] {
        if (table && table->ScoreList)
            table->ScoreList->Show();
    });
}

void AddOverlays(Quorvane& table, GameObject& root) {
    // Under the panels, the chat, the menu and the end screens.
    Canvas& banners = AddCanvas("Banner Canvas", 5, Frame);
    table.YourTurn = AddBanner(banners, "YourTurn");
    table.GoldenRound = AddBanner(banners, "GoldenRound");

    Canvas& blocks = AddCanvas("Block Canvas", TableBlockSortingOrder, TableBlockFrame);
    BuildUserMissedBlock(blocks, table);
    BuildDisconnectBlock(blocks, table);

    // Both bid panels are the same class; the flag makes the second one the final-bid panel. Each
    // has its own canvas and so its own open state.
    table.BidControl = Raised(BidControl::Build(false));
    table.BidControlFinal = Raised(BidControl::Build(true));
    table.WidowControl = Raised(WidowControl::Build());
    table.DiscardControl = Raised(DiscardControl::Build());
    table.RetakeControl = Raised(RetakeControl::Build());
    // The result is dropped because nothing on the table refers to these buttons; the component
    // stays on its canvas.
    FinishGameControl::Build();

    table.ChatPhrases = GameObject::Create("ChatPhrases", &root).AddComponent<ChatPanelStandIn>();
    table.ChatSmiles = GameObject::Create("ChatSmiles", &root).AddComponent<ChatPanelStandIn>();
    table.ChatGifts = GameObject::Create("ChatGifts", &root).AddComponent<ChatPanelStandIn>();
    table.Packs = root.AddComponent<TablePacks>();
    table.LoadingScreen = root.AddComponent<SceneLoadingScreen>();
}

} // namespace

// Creates everything the table needs and returns the table component, which belongs to its scene
// object and not to the caller. Either builder may be empty; the scene then works without a score
// list or with the plain podium in place of the end screens.
Quorvane& GamePlayScene::Build(const ScoreListBuilder& scoreList, const EndScreensBuilder& endScreens) {
    Camera& camera = AddCamera();
    camera.GetGameObject().AddComponent<CameraScaler>();

    GameObject& tablesRoot = GameObject::Create("TablesRoot");
    tablesRoot.GetTransform().SetPosition({0, 0, 800}); // Behind every card.
    GameObject& root = GameObject::Create("Game");
    auto& table = root.AddComponent<Quorvane>();
    GameObject::Create("Server").AddComponent<SinglePlayerServer>();
    GameObject::Create("CardsInputSystem").AddComponent<CardsInputSystem>();
    // The card backs that the user or a free room may choose.
    GameObject::Create("CardBackBank").AddComponent<CardBackBank>().Atlas =
        Service<SpriteLibrary>().GetAtlas(GameArt::CardBacks);

    table.Deck = AddDeck(root);
    table.Widow = AddWidow(root);
    table.DiscardPlace = AddDiscardPlace(root);
    table.CardsOnTable = TableViewBuilders::AddCardsOnTable(root, TrickSlots);
    // The gather points lie outside the frame, whose half size is 569 × 320: the side ones at x
    // ±720 and the others at y ±450. A won trick thus slides out of the picture.
    table.PrevTable = TableViewBuilders::AddPrevTable(root, TrickGathers);
    PrevTableHelper& lastTrick =
        TableViewBuilders::AddPrevTableHelper(root, LastTrickAt, LastTrickScale, LastTrickComesFrom);
    table.PrevTableHelper = lastTrick;
    AddTableAnimation(root);
    AddLonelyTrump(root);

    // The seats' frames and league marks.
    auto& frames = GameObject::Create("Scene DLC").AddComponent<SceneDLCManager>();
    frames.LeagueAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);
    frames.CustomAvatarFramesAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::AvatarFrames);
    // Built before the table canvas because every seat is given the viewer there.
    UserPhotoViewer& photos = AddPhotoViewer(AddCanvas("Photo Viewer Canvas", PhotoViewerSortingOrder));
    AddTableCanvas(table, root, lastTrick, photos);
    // Needs the seats that AddTableCanvas has just put into Players; any earlier, the index would
    // find no seat.
    AddHand(root, *table.Players[0], Anchor::Bot, BotHand, BotCardScale, 0);
    AddHand(root, *table.Players[1], Anchor::Left, LeftHand, OtherCardScale, OtherHandWidth);
    AddHand(root, *table.Players[2], Anchor::Right, RightHand, OtherCardScale, OtherHandWidth);
    AddOverlays(table, root);
    // Has to come before the end screens, which receive the score list below. With an empty
    // builder the table's score list stays unset and they receive null.
    if (scoreList) {
        Canvas& canvas = AddCanvas("Score List Canvas", 10, Frame);
        table.ScoreList = scoreList(canvas);
    }
    if (endScreens)
        endScreens(table, AddCanvas("End Screens Canvas", EndScreensSortingOrder), table.ScoreList.Get());
    else
        table.Podium = PodiumStandIn::Build();
    // Over everything but the blocks; the coordinator once all it closes is there.
    GameMenuAnimations& menu = BuildGameMenu(table);
    // Takes the menu as an argument, so it can only follow BuildGameMenu, and it comes after the
    // panels, the score list and the end screens have been made.
    BuildHidePopups(GameObject::Create("HidePopups", &root), table, menu);

    // The initiator and the table refer to each other, and both links are set at the end, when the
    // table's parts are in place.
    auto& initiator = root.AddComponent<GameInitiator>();
    initiator.Game = table;
    initiator.PoolSetup = root.AddComponent<PoolSetup>();
    initiator.TablesRoot = tablesRoot;
    table.GameInitiator = initiator;
    return table;
}

// The builders are taken by value and moved into the stored function, so they live as long as the
// registration and serve each new build of the scene. Registering builds nothing by itself.
void GamePlayScene::Register(ScoreListBuilder scoreList, EndScreensBuilder endScreens) {
    Service<SceneManager>().Register(
        std::string(SceneNames::GamePlay),
        [scoreList = std::move(scoreList), endScreens = std::move(endScreens)] { Build(scoreList, endScreens); });
}

} // namespace qv
