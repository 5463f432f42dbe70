/*
 * Builds the friends popup, its four pages, the friend card, the gift settings popup and the menu
 * button that opens it all, entirely in code. Each helper creates widgets under a parent, stores
 * them in the public fields of a component and wires button clicks to that component's methods;
 * the components do the work at run time. InstallInMenu is the entry point: it adds both popups to
 * the menu's controller, registers OpenFriends for notifications and adds the button. Parts that
 * are shown by state are built inactive, and order matters where one part needs a reference to
 * another, as the friends page needs the tab header and close button.
 */
#include "social/friends/FriendsBuilders.h"

#include "accounts/scenes/AuthPopups.h"
#include "core/art/GameArt.h"
#include "core/images/AvatarPicture.h"
#include "core/selection/SelectionBuilders.h"
#include "menu/notifications/NotificationHooks.h"
#include "menu/rooms/RoomMenu.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneGraph.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Mask.h"
#include "social/friends/FriendInvitesTab.h"
#include "social/friends/FriendItemChain.h"
#include "social/friends/FriendItemOptions.h"
#include "social/friends/FriendItemView.h"
#include "social/friends/FriendRating.h"
#include "social/friends/FriendsArgs.h"
#include "social/friends/FriendsEventsMarker.h"
#include "social/friends/FriendsPopup.h"
#include "social/friends/FriendsPopupAnimations.h"
#include "social/friends/FriendsProfileAnimations.h"
#include "social/friends/FriendsSettingsTab.h"
#include "social/friends/FriendsTab.h"
#include "social/friends/FriendsTerminalTab.h"
#include "social/friends/InviteItemView.h"
#include "social/friends/VirtualGiftsSettings.h"
#include "social/scene/FriendsChatBuilders.h"

namespace qv::FriendsBuilders {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 CardSize{1240, 700};
constexpr float RowHeight = 114;
constexpr float PinnedLeastHeight = 64; // As the own row's chain shrinks it.
// Indexed by place minus one: gold for the first place, then silver and bronze tones.
constexpr Color Medals[] = {Theme::Gold, Color::FromRgb(0xc0c8d0), Color::FromRgb(0xc77b3a)};

// Text cells differ from plain labels in asking for shrinking, so a long name or a large figure
// gets smaller to fit its box.
Text& Cell(Parent parent, std::string name, const Place& place, const Caption& caption = {}, float size = 24,
           Color ink = Theme::Text, Vector2 alignment = Align::Left) {
    return AddLabel(parent, std::move(name), place, caption,
                    {.Size = size, .Ink = ink, .Alignment = alignment, .Shrink = true});
}

SpriteNormalizer& AddAvatar(Parent parent, const Place& place) {
    return AvatarPicture::AddInDisc(parent, "Avatar Box", place, 4, Theme::Sunken);
}

// Returns its argument so that a widget can be created, hidden and stored in one expression.
GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

// A hidden line of text over the whole of `parent`, one of a tab's content choices.
GameObject& Notice(Parent parent, std::string name, const char* term) {
    return Hidden(
        Cell(parent, std::move(name), Fill(), Term(term), 26, Theme::MutedText, Align::Center).GetGameObject());
}

// The name's line and the status line under it, at fractions of the row's height, so that both stay inside the
// pinned row as its chain shrinks it.
Place UpperLine(Vector2 position, Vector2 size) {
    // The line's centre is anchored at 0.65 of the height. In a row shrunk to 64 that is 41.6, so
    // a name 40 high spans 21.6 to 61.6 and stays inside.
    return {{0, 0.65f}, {0, 0.65f}, {0, 0.5f}, position, size};
}

Place LowerLine(Vector2 position, Vector2 size) {
    return {{0, 0.31f}, {0, 0.31f}, {0, 0.5f}, position, size};
}

// The list's rows and the pinned own row: place, avatar, league, name, rating, chips, win rate, state, buttons.
void FurnishRow(FriendItemView& row) {
    GameObject& content = AddBox(row, "Content", Fill());
    row.Content = content;
    // Added first, so that everything else in the row lies over it. It is also the row's click
    // area, while the gift and options buttons above it take their own clicks.
    row.Background = AddPanel(content, "Background", Fill(Insets{4, 3, 4, 3}), Theme::Raised);
    row.OtherPlayerBG = Theme::Raised;
    row.MainPlayerBG = Color::FromRgb(0x2a6b48);
    MakeButton(*row.Background).Clicked.Wire(&row, &FriendItemView::OnClick);

    // The group lets the medals and the number be faded as one. AddFriendsPage finds it as the
    // parent of PlaceLabel, so the label must stay a direct child of this box.
    GameObject& place = AddBox(content, "Place", At(Align::Left, {16, 0}, {70, 70}));
    place.AddComponent<CanvasGroup>();
    const GameObject* medals[3] = {};
    for (int i = 0; i < 3; ++i) {
        GameObject& medal =
            AddImage(place, "Medal " + std::to_string(i + 1), Fill(), WidgetSprites::Circle, Medals[i]).GetGameObject();
        medals[i] = &Hidden(medal);
    }
    // The cast only removes the const of the array's pointers; the objects themselves were created
    // as mutable.
    row.FirstPlace = *const_cast<GameObject*>(medals[0]);
    row.SecondPlace = *const_cast<GameObject*>(medals[1]);
    row.ThirdPlace = *const_cast<GameObject*>(medals[2]);
    // Created after the medals, so the number is drawn over the disc.
    row.PlaceLabel = Cell(place, "Label", Fill(), "", 30, Theme::Text, Align::Center);

    row.Avatar = AddAvatar(content, At(Align::Left, {96, 0}, {90, 90}));
    row.DefaultAvatar = AvatarPicture::DefaultSprite();
    row.LeagueAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);
    // On the avatar's box, so that it shrinks with it in the pinned row.
    row.LeagueMark = AddImage(row.Avatar->GetGameObject(), "League Mark", At({47, -28}, {36, 36}));
    row.UsernameLabel = Cell(content, "Username", UpperLine({206, 0}, {250, 40}), "", 28);
    GameObject& online = AddBox(content, "Online Status", LowerLine({206, 0}, {300, 32}));
    row.OnlineStatusObject = online;
    row.OnlineStatusLabel = Cell(online, "Label", Fill(), "", 20, Theme::MutedText);
    // Occupies the same box as the online status, so only one of the two may be active at a time;
    // this one starts hidden.
    row.FriendsCountLabel =
        Hidden(Cell(content, "Friends Count", LowerLine({206, 0}, {300, 32}), "", 20, Theme::MutedText)
                   .GetGameObject());
    // Starts at 466, just past the name's box, which ends at 206 + 250 = 456.
    Text& you =
        Cell(content, "You", UpperLine({466, 0}, {80, 36}), Term("Friends/TabFriends/You"), 22, Theme::Gold);
    row.YouGO = Hidden(you.GetGameObject());
    // The figures end well left of the row's buttons.
    row.RatingLabel = Cell(content, "Rating", At(Align::Left, {560, 0}, {200, 44}), "", 26, Theme::Gold);
    row.ChipsLabel = Cell(content, "Chips", At(Align::Left, {770, 0}, {140, 44}), "", 24);
    // The last figure ends at 1000. In a row 1180 wide the gift button starts at 1180 - 86 - 60 =
    // 1034, which leaves 34 between them; wider figures have to fit into that.
    row.WinsLabel = Cell(content, "Wins", At(Align::Left, {920, 0}, {80, 44}), "", 24, Theme::Text, Align::Center);

    Button& gifts =
        AddIconButton(content, "Gifts Button", At(Align::Right, {-86, 0}, {60, 60}), WidgetSprites::Plus, Theme::Gold);
    gifts.Clicked.Wire(&row, &FriendItemView::OnClickGift);
    row.GiftsButton = gifts.GetGameObject();
    // A child of the gift button, so hiding the button hides the mark and its count as well. The
    // offset of 8 pushes it slightly past the button's corner.
    Image& mark =
        AddImage(gifts, "Gifts Mark", At(Align::TopRight, {8, 8}, {30, 30}), WidgetSprites::Circle, Theme::Danger);
    row.GiftsMarkCounter = Cell(mark, "Count", Fill(), "", 18, Theme::Text, Align::Center);
    row.GiftsMark = Hidden(mark.GetGameObject());
    Button& options =
        AddButton(content, "Options Button", At(Align::Right, {-16, 0}, {60, 60}), "...", Theme::Secondary);
    options.Clicked.Wire(&row, &FriendItemView::OnClickOptions);
    row.OptionsButton = options.GetGameObject();
}

// The component sits on the outer object and the visible badge is a child, so the badge can be
// switched off while the component stays active.
FriendsEventsMarker& AddMarker(Parent parent, const Place& place) {
    auto& marker = ui::Add<FriendsEventsMarker>(parent, "Events Marker", place);
    Image& badge = AddImage(marker, "Container", Fill(), WidgetSprites::Circle, Theme::Danger);
    marker.Container = badge.GetGameObject();
    marker.CountLabel = Cell(badge, "Count", Fill(), "", 20, Theme::Text, Align::Center);
    badge.GetGameObject().SetActive(false);
    return marker;
}

// The card over the list: the friend's row on top, results and the gift-history slot under two tabs.
FriendRating& AddCard(Parent page, FriendsTab& tab, GameObject& list, GameObject& tabs, GameObject& close) {
    // The card's own object is left active; its row, Back button and content start hidden instead.
    // The animations component gets references to these and to the list, the tab header and the
    // close button, so it can swap one set for the other.
    auto& card = ui::Add<FriendRating>(page, "Friend Card");
    auto& animations = card.GetGameObject().AddComponent<FriendsProfileAnimations>();
    card.Animations = animations;
    animations.FriendsListGO = list;
    animations.TabsGO = tabs;
    animations.CloseButtonGO = close;

    GameObject& top = AddBox(card, "Top", Strip(Align::Top, RowHeight));
    // Stretched across the top and hung from its upper edge, with the same height as a list row.
    FriendItemView& row = AddFriendRow(top, "Friend Row", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, RowHeight}});
    card.OtherItemView = row;
    animations.FriendRowRect = row.GetGameObject().GetComponent<RectTransform>();
    row.GetGameObject().SetActive(false);

    // A child of the page, not of the card, set 60 above the page's top. That puts it in the band
    // of the popup's tab header, whose object the animations also hold.
    Button& back =
        AddButton(page, "Back", At(Align::TopLeft, {0, 60}, {140, 50}), Term("Common/Back"), Theme::Secondary);
    back.Clicked.Wire(&card, &FriendRating::Hide);
    animations.BackButtonGO = Hidden(back.GetGameObject());

    // Starts 124 below the top: the row's 114 and a gap of 10.
    GameObject& content = Hidden(AddBox(card, "Profile Content", Fill(Insets{0, 0, 0, RowHeight + 10})));
    animations.ProfileContentGO = content;
    auto& group = ui::Add<TabGroup>(content, "Card Tabs", Strip(Align::Top, 50, 0, 300));
    GameObject& results = AddBox(content, "Results", Fill(Insets{0, 0, 0, 60}));
    GameObject& history = AddBox(content, "History", Fill(Insets{0, 0, 0, 60}));
    // The callback below is stored in the card and can run much later, so it captures this
    // reference and tests it on each use.
    const Ref<ChatWithFriend> chat(&FriendsChatBuilders::BuildChatWithFriend(history, Fill()));
    card.ChatWithFriendSetState = [chat](const Relationship& rel) {
        if (chat)
            chat->SetState(rel);
    };
    // The order of these two tabs is fixed: FriendRating opens tab 0 for the results and tab 1 for
    // the gift history.
    AddTab(group, "Results Tab", At(Align::Left, {}, {300, 50}), Term("Friends/Card/Results"), results, true).Init();
    AddTab(group, "History Tab", At(Align::Right, {}, {300, 50}), Term("Friends/Card/Gifts"), history, false).Init();
    card.FriendProfileTabs = group;

    // Results: best figures on the left, the league on the right.
    auto& figures = AddColumn(results, "Figures", At(Align::Left, {20, 0}, {520, 300}), 8);
    // Adds a titled line and returns only its value label, for the caller to store. The title's
    // 340 and the value's 170 leave 10 of the line's 520 between them.
    const auto figure = [&](const char* name, const char* term) -> Text& {
        GameObject& line = AddBox(figures, name, Sized(520, 52));
        Cell(line, "Title", At(Align::Left, {0, 0}, {340, 48}), Term(term), 22, Theme::MutedText);
        return Cell(line, "Value", At(Align::Right, {0, 0}, {170, 48}), "?", 26, Theme::Gold, Align::Right);
    };
    card.WinStreakValue = figure("Win Streak", "Friends/Card/WinStreak");
    card.MaxRatingValue = figure("Max Rating", "Friends/Card/MaxRating");
    card.GamesTotalValue = figure("Games", "Friends/Card/Games");
    card.AchievementsValue = figure("Achievements", "Friends/Card/Achievements");
    GameObject& rank = AddBox(figures, "Max League", Sized(520, 52));
    Cell(rank, "Title", At(Align::Left, {0, 0}, {300, 48}), Term("Friends/Card/MaxLeague"), 22, Theme::MutedText);
    // The mark and its division read as one figure: the mark, then ":3" right after it.
    card.MaxLeagueMark = AddImage(rank, "Mark", At(Align::Right, {-40, 0}, {44, 44}));
    card.MaxRankValue = Cell(rank, "Rank", At(Align::Right, {0, 0}, {40, 48}), ":?", 26, Theme::Gold, Align::Left);
    card.LeaguesAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Leagues);

    GameObject& league = AddBox(results, "League", At(Align::Right, {-20, 0}, {560, 300}));
    card.LeagueNameText =
        Cell(league, "League Name", At(Align::Top, {0, -10}, {540, 44}), "", 28, Theme::Gold, Align::Center);
    // UpdateProgress measures this track's rectangle to size the bar, so the two must keep the
    // same width.
    GameObject& progress =
        AddImage(league, "Progress", At(Align::Top, {0, -80}, {500, 24}), WidgetSprites::Track, Theme::Sunken)
            .GetGameObject();
    card.Progress = progress;
    // Makes UpdateProgress size NewProgress alone and leave the old bar and the sprites for gain
    // and loss untouched; none of those are set up here.
    card.SimpleProgress = true;
    // Anchored to both ends of the track with its pivot on the left, so a size delta of 0 fills
    // the track and only the right edge moves. On the 500 wide track a delta of -300 leaves a bar
    // of 200.
    Image& bar =
        AddImage(progress, "New", {{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, WidgetSprites::Track, Theme::Primary);
    card.NewProgress = bar.GetRectTransform();
    card.DivisionPlaceText =
        Cell(league, "Division", At(Align::Top, {0, -120}, {540, 36}), "", 22, Theme::Text, Align::Center);
    card.PublicId = Cell(league, "Public Id", At(Align::Top, {0, -170}, {540, 36}), "000 000 000 000", 22,
                         Theme::MutedText, Align::Center);
    Button& profile = AddButton(league, "Profile", At(Align::Bottom, {0, 10}, {300, 60}), Term("Friends/Card/Profile"),
                                Theme::Secondary);
    profile.Clicked.Wire(&card, &FriendRating::ShowOtherUserProfile);
    // Passed along with the profile popup as the place it is opened from.
    card.ProfileSourceRect = profile.GetRectTransform();
    tab.FriendsProfile = card;
    return card;
}

// The component is on the outer object and only the container is hidden, so the options can be
// shown again through a component that is still active.
FriendItemOptions& AddOptions(Parent page) {
    auto& options = ui::Add<FriendItemOptions>(page, "Friend Options");
    GameObject& container = AddBox(options, "Container", Fill());
    options.Container = container;
    Image& shade = AddBackdrop(container, "Shade", Theme::Blackout.WithAlpha(0.3f));
    // The shade fills the whole container, so a click anywhere outside the buttons closes the
    // options.
    MakeButton(shade).Clicked.Wire(&options, &FriendItemOptions::Hide);
    options.TopBlackRect = AddBox(container, "Top Black", At(Align::Center, {}, {0, 0})).GetComponent<RectTransform>();
    options.BotBlackRect =
        AddBox(container, "Bottom Black", At(Align::Center, {}, {0, 0})).GetComponent<RectTransform>();
    // Has to come after the shade: underneath it, the Remove button would never get its click.
    Image& buttons = AddPanel(container, "Buttons", At(Align::Right, {}, {260, 80}), Theme::Panel);
    options.ButtonsRect = buttons.GetRectTransform();
    AddButton(buttons, "Remove", Fill(Insets::All(8)), Term("Friends/TabFriends/Remove"), Theme::Danger)
        .Clicked.Wire(&options, &FriendItemOptions::RemoveFriend);
    container.SetActive(false);
    return options;
}

// The states are nested: offline or logged in, then feature disabled or enabled, then an empty or
// a filled list. The notices start hidden and the boxes around the real content start active.
FriendsTab& AddFriendsPage(Parent pages, GameObject& tabs, GameObject& close) {
    auto& tab = ui::Add<FriendsTab>(pages, "Friends Page");
    tab.ContentOffline = Notice(tab, "Offline", "Friends/TabFriends/Offline");
    GameObject& signedIn = AddBox(tab, "Logged In", Fill());
    tab.ContentLoggedIn = signedIn;
    tab.ContentFrendsFeatureDisabled = Notice(signedIn, "Feature Disabled", "Friends/TabFriends/FeatureDisabled");
    GameObject& enabled = AddBox(signedIn, "Feature Enabled", Fill());
    tab.ContentFrendsFeatureEnabled = enabled;
    tab.FriendsCountLabel = Cell(enabled, "Friends Count", At(Align::TopRight, {-10, 0}, {400, 34}), "", 22,
                                 Theme::MutedText, Align::Right);
    // The notice, the scroll and the pinned row are all children of this area, so the card's
    // animations can switch them together through one object. The 40 at the top is for the count
    // label, which is 34 high.
    GameObject& list = AddBox(enabled, "List Area", Fill(Insets{0, 0, 0, 40}));
    tab.ContentNoFriends = Notice(list, "No Friends", "Friends/TabFriends/NoFriends");
    // The list ends a pinned row's least height above the area's bottom, so that the pinned row, shrunk there,
    // covers no other row.
    ScrollView& scroll = AddScrollView(list, "Scroll", Fill(Insets{0, PinnedLeastHeight, 0, 0}), 4);
    tab.ListRoot = scroll.Content;
    // Called at run time, long after the popup is built, so it opens a build scope of its own. The
    // scope needs a name: an unnamed temporary would end before the row is made.
    tab.MakeRow = [](RectTransform& root) -> FriendItemView& {
        const BuildScope building;
        return AddFriendRow(root, "Row", Sized(0, RowHeight));
    };

    // The pinned own row, over the list and the band below it, whose bottom it never passes; cut at the list's top.
    GameObject& pinned = AddBox(list, "Pinned", Fill());
    pinned.AddComponent<Mask>();
    // Anchored to the bottom edge with its pivot there, so a change of height moves the row's top
    // and leaves its bottom in place.
    FriendItemView& own = AddFriendRow(pinned, "Main Player", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, RowHeight}});
    own.GetGameObject().SetActive(false);
    tab.MainPlayerItem = own;
    auto& chain = own.GetGameObject().AddComponent<FriendItemChain>();
    chain.CurrentRect = own.GetGameObject().GetComponent<RectTransform>();
    chain.BottomLine = AddImage(own, "Bottom Line", Strip(Align::Bottom, 3), WidgetSprites::Fill, Theme::Gold);
    // A child of the row that lies wholly below it, 12 high and offset by -12, so it follows the
    // row as it moves.
    chain.BottomShadow = AddImage(own, "Bottom Shadow", Strip(Align::Bottom, 12, -12), WidgetSprites::Shadow,
                                  Color::Black().WithAlpha(0.5f));
    chain.AvatarRect = own.Avatar->GetGameObject().GetComponent<RectTransform>();
    // Climbs from the place label to the box that FurnishRow gave a CanvasGroup. Wrapping the
    // label in another object would make this lookup return null.
    chain.PlaceGroup = own.PlaceLabel->GetGameObject().Parent()->GetComponent<CanvasGroup>();
    tab.MainPlayerChain = chain;

    tab.FriendItemOptions = AddOptions(tab);
    // The page is passed twice: as the parent for the card's widgets and as the component that
    // receives the finished card. Coming after the list, the card lies over it.
    AddCard(tab, tab, list, tabs, close);
    return tab;
}

// A row of the invitation history, 96 high.
InviteItemView& AddInviteRow(Parent parent) {
    auto& row = ui::Add<InviteItemView>(parent, "Invite", Sized(0, 96));
    AddPanel(row, "Background", Fill(Insets{4, 3, 4, 3}), Theme::Raised);
    row.Avatar = AddAvatar(row, At(Align::Left, {16, 0}, {76, 76}));
    // The name and the message are centred 20 above and 20 below the middle. At 36 high they span
    // 2 to 38 on each side, within the half height of 48.
    row.UsernameLabel = Cell(row, "Username", At(Align::Left, {106, 20}, {360, 36}), "", 26);
    row.MessageLabel = Cell(row, "Message", At(Align::Left, {106, -20}, {640, 36}), "", 20, Theme::MutedText);
    Button& claim = AddButton(row, "Get Reward", At(Align::Right, {-16, 0}, {220, 64}), "", Theme::Primary);
    // Relies on AddButton naming its text child "Label"; the result is dereferenced at once, so a
    // renamed child would crash here. The caption starts empty because the reward's value is put
    // in later.
    row.RewardValueLbl = claim.GetGameObject().Find("Label")->GetComponent<Text>();
    claim.Clicked.Wire(&row, &InviteItemView::ObtainReward);
    // The claim button, the "obtained" text and the "pending" text share one box, so at most one
    // may be active. All three start hidden.
    row.GetRewardBtnGO = Hidden(claim.GetGameObject());
    row.BonusObtainedGO = Hidden(Cell(row, "Obtained", At(Align::Right, {-16, 0}, {220, 64}),
                                      Term("Friends/TabInvites/Obtained"), 24, Theme::Primary, Align::Center)
                                     .GetGameObject());
    row.BonusPendingGO = Hidden(Cell(row, "Pending", At(Align::Right, {-16, 0}, {220, 64}),
                                     Term("Friends/TabInvites/Pending"), 24, Theme::Gold, Align::Center)
                                    .GetGameObject());
    return row;
}

FriendInvitesTab& AddInvitesPage(Parent pages) {
    auto& tab = ui::Add<FriendInvitesTab>(pages, "Invites Page");
    tab.ContentOffline = Notice(tab, "Offline", "Friends/TabFriends/Offline");
    GameObject& signedIn = AddBox(tab, "Logged In", Fill());
    tab.ContentLoggedIn = signedIn;
    tab.ContentFrendsFeatureDisabled = Notice(signedIn, "Feature Disabled", "Friends/TabFriends/FeatureDisabled");
    Button& invite =
        AddButton(signedIn, "Invite", At(Align::TopLeft, {0, 0}, {360, 70}), Term("Friends/TabInvites/Invite"));
    invite.Clicked.Wire(&tab, &FriendInvitesTab::TryToCreateInvite);
    Cell(signedIn, "Hint", At(Align::TopLeft, {380, 0}, {500, 70}), Term("Friends/TabInvites/Hint"), 20,
         Theme::MutedText);
    tab.FriendsCountLabel = Cell(signedIn, "Friends Count", At(Align::TopRight, {-10, 0}, {300, 34}), "", 22,
                                 Theme::MutedText, Align::Right);
    // A small line under the count and not a notice over the page, because the invite button and
    // the history remain of use to a player without friends.
    tab.ContentNoFriends = Hidden(Cell(signedIn, "No Friends", At(Align::TopRight, {-10, -36}, {300, 34}),
                                       Term("Friends/TabInvites/NoFriends"), 20, Theme::MutedText, Align::Right)
                                      .GetGameObject());
    // Holds no widgets of its own. The history is its sibling in the same area, so switching this
    // box does not switch the history.
    GameObject& enabled = AddBox(signedIn, "Feature Enabled", Fill(Insets{0, 0, 0, 90}));
    tab.ContentFrendsFeatureEnabled = enabled;
    GameObject& history = AddBox(signedIn, "History", Fill(Insets{0, 0, 0, 90}));
    tab.ContentEmptyHistory = Hidden(
        Cell(history, "Empty", Fill(), Term("Friends/TabInvites/EmptyHistory"), 24, Theme::MutedText, Align::Center)
            .GetGameObject());
    ScrollView& scroll = AddScrollView(history, "Scroll", Fill(), 4);
    // The scroll and the empty notice fill the same area and both start hidden, so neither shows
    // before the history is known.
    tab.ContentHasHistory = Hidden(scroll.GetGameObject());
    tab.ListRoot = scroll.Content;
    tab.MakeRow = [](RectTransform& root) -> InviteItemView& {
        const BuildScope building;
        return AddInviteRow(root);
    };
    // The tab's own badge, on its header.
    return tab;
}

// The caller needs two components from here: the switches come back as the result and the tab
// through `tabOut`, which is set before anything else is built.
UpdateFriendsSetting& AddPrivacyPage(Parent pages, FriendsSettingsTab*& tabOut) {
    auto& tab = ui::Add<FriendsSettingsTab>(pages, "Privacy Page");
    tabOut = &tab;
    tab.ContentOffline = Notice(tab, "Offline", "Friends/TabFriends/Offline");
    // An empty box: the tab has a slot for this state, but the page has nothing to say in it.
    tab.ContentNoFriends = Hidden(AddBox(tab, "No Friends"));
    GameObject& signedIn = AddBox(tab, "Logged In", Fill());
    tab.ContentLoggedIn = signedIn;
    // Placed on the logged-in box, so the component goes inactive together with its switches.
    auto& switches = signedIn.AddComponent<UpdateFriendsSetting>();
    // Five switches and the gifts line make six lines: 6 * 64 and five gaps of 6 are 414, within
    // the 420 given.
    auto& column = AddColumn(signedIn, "Switches", At(Align::Top, {0, 0}, {900, 6 * 70}), 6);
    // Each entry pairs a toggle field with its click handler through member pointers, so a new
    // switch takes one more entry here and 70 more of column height. The Term member is the text
    // key; Term(row.Term) below still calls the function.
    const struct {
        const char* Name;
        const char* Term;
        Ref<SimpleIOSToggle> UpdateFriendsSetting::*Toggle;
        void (UpdateFriendsSetting::*Click)();
    } rows[] = {
        {"Show Status Online", "Friends/TabPrivacy/ShowStatusOnline", &UpdateFriendsSetting::ShowStatusOnlineToggle,
         &UpdateFriendsSetting::ClickSwitchShowStatusOnline},
        {"Allow Game Invite", "Friends/TabPrivacy/AllowGameInvite", &UpdateFriendsSetting::AllowGameInviteToggle,
         &UpdateFriendsSetting::ClickSwitchAllowGameInvite},
        {"Show In The Friends List", "Friends/TabPrivacy/ShowInTheFriendsList",
         &UpdateFriendsSetting::ShowInTheFriendsListToggle, &UpdateFriendsSetting::ClickSwitchShowInTheFriendsList},
        {"Show User In The Terminal", "Friends/TabPrivacy/ShowUserInTheTerminal",
         &UpdateFriendsSetting::ShowUserInTheTerminalToggle, &UpdateFriendsSetting::ClickSwitchShowUserInTheTerminal},
        {"Disable Friends Feature", "Friends/TabPrivacy/DisableFriendsFeature",
         &UpdateFriendsSetting::DisableFriendsFeatureToggle, &UpdateFriendsSetting::ClickSwitchDisableFriendsFeature},
    };
    for (const auto& row : rows) {
        GameObject& line = AddBox(column, row.Name, Sized(900, 64));
        Cell(line, "Title", At(Align::Left, {0, 0}, {700, 56}), Term(row.Term), 24);
        SimpleIOSToggle& toggle = AddSwitch(line, "Switch", At(Align::Right, {0, 0}, {110, 60}));
        // The dot binds tighter than the member-pointer operator, so this reads as
        // switches.*(row.Toggle) and fills the field that the entry names.
        switches.*row.Toggle = toggle;
        // Captures the handler pointer by value, since the table is a local that is gone by the
        // time of a click.
        toggle.GetGameObject().GetComponent<Button>()->Clicked.Wire(
            &switches, [click = row.Click](UpdateFriendsSetting& self) { (self.*click)(); });
    }
    GameObject& gifts = AddBox(column, "Virtual Gifts", Sized(900, 64));
    Cell(gifts, "Title", At(Align::Left, {0, 0}, {600, 56}), Term("Friends/TabPrivacy/VirtualGifts"), 24);
    // Unlike the lines above, this one opens another popup, so its handler does not use the
    // settings object it is given. The controller is looked up at the click, not at build time.
    AddButton(gifts, "Open", At(Align::Right, {0, 0}, {220, 56}), Term("Friends/TabPrivacy/VirtualGiftsOpen"),
              Theme::Secondary)
        .Clicked.Wire(&switches, [](UpdateFriendsSetting&) {
            if (PopupController::Instance)
                PopupController::Instance->ShowPopup(PopupType::GiftsSettings);
        });
    return switches;
}

FriendsTerminalTab& AddTerminalPage(Parent pages) {
    auto& tab = ui::Add<FriendsTerminalTab>(pages, "Terminal Page");
    tab.ContentOffline = Notice(tab, "Offline", "Friends/TabFriends/Offline");
    GameObject& signedIn = AddBox(tab, "Logged In", Fill());
    tab.ContentLoggedIn = signedIn;
    tab.ContentFrendsFeatureDisabled = Notice(signedIn, "Feature Disabled", "Friends/TabFriends/FeatureDisabled");
    tab.ContentNoFriends = Notice(signedIn, "No Friends", "Friends/TabFriends/NoFriends");
    // The screen and its text share the page with the two notices and start hidden like them, so
    // none of the three shows until the tab picks one.
    Image& screen = AddPanel(signedIn, "Feature Enabled", Fill(), Color::FromRgb(0x050a05));
    tab.ContentFrendsFeatureEnabled = Hidden(screen.GetGameObject());
    // A plain label and not a Cell, so no shrinking is asked for and the text runs from the top
    // left at its set size.
    tab.Text = AddLabel(screen, "Text", Fill(Insets::All(24)), "",
                        {.Size = 26, .Ink = Color::FromRgb(0x39ff6a), .Alignment = Align::TopLeft});
    return tab;
}

} // namespace

// The row comes back active and without data. The caller must run one of its Init methods, or hide
// it until then, as the card and the pinned row do.
FriendItemView& AddFriendRow(Parent parent, const std::string& name, const Place& place) {
    auto& row = ui::Add<FriendItemView>(parent, name, place);
    FurnishRow(row);
    return row;
}

// The offset of 10 lets the 36 wide badge stick out past the corner of its parent.
FriendsEventsMarker& AddEventsMarker(Parent parent) {
    return AddMarker(parent, At(Align::TopRight, {10, 10}, {36, 36}));
}

Popup& AddFriendsPopup(PopupController& controller) {
    auto& popup = AddBox(controller, "Friends").AddComponent<Popup>(PopupType::Friends);
    // The popup is entered in the controller's list by hand, since it is created in code.
    controller.popups.push_back(popup);
    popup.BlackoutType = 0;
    auto& shell = popup.GetGameObject().AddComponent<FriendsPopup>();
    auto& animation = popup.GetGameObject().AddComponent<FriendsPopupAnimations>();
    popup.Animation = animation;
    popup.OnShow.Wire(&shell, &FriendsPopup::Show);
    popup.OnHide.Wire(&shell, &FriendsPopup::Hide);

    GameObject& container = AddBox(popup, "Container");
    popup.Container = container.GetRectTransform();
    animation.Container = container;
    // Tinted white as it fades in, so its picture carries the dimming.
    Image& blackout = AddImage(container, "Blackout", Fill(), "dimming", Color::White().WithAlpha(0));
    // The picture must stretch over the whole container whatever the screen's proportions, and
    // with raycasts on it also catches clicks meant for what lies behind.
    blackout.PreserveAspect = false;
    blackout.RaycastTarget = true;
    animation.Blackout = blackout;
    blackout.GetGameObject().SetActive(false);
    Image& shade = AddBackdrop(container, "Background");
    // The backdrop and the card get separate groups, so the animation can fade each at its own
    // pace.
    animation.Background = shade.GetGameObject().AddComponent<CanvasGroup>();
    Image& card = AddPanel(container, "Card", At({}, CardSize));
    animation.Content = card.GetGameObject().AddComponent<CanvasGroup>();
    AddLabel(card, "Title", At(Align::Top, {0, -28}, {600, 56}), Term("Friends/Title"), TitleStyle());
    Button& close =
        AddIconButton(card, "Close", At(Align::TopRight, {-20, -20}, {56, 56}), WidgetSprites::Close, Theme::Text);
    close.Clicked.Wire(&popup, &Popup::Hide);

    // Made before the pages because the friends page takes this header and the close button for
    // its card.
    auto& tabs = ui::Add<TabGroup>(card, "Tabs", At(Align::Top, {0, -92}, {1120, 56}));
    shell.TabGroup = tabs;
    // The 170 at the top clears the title and the tab header, which ends at 92 + 56 = 148.
    GameObject& pages = AddBox(card, "Pages", Fill(Insets{30, 24, 30, 170}));
    FriendsTab& friends = AddFriendsPage(pages, tabs.GetGameObject(), close.GetGameObject());
    popup.OnShow.Wire(&friends, &FriendsTab::PopupShow);
    FriendInvitesTab& invitesTab = AddInvitesPage(pages);
    popup.OnShow.Wire(&invitesTab, &FriendInvitesTab::PopupShow);
    popup.OnHide.Wire(&invitesTab, &FriendInvitesTab::PopupHide);
    // Filled in by AddPrivacyPage on the next line and dereferenced right after, so the two calls
    // cannot change places.
    FriendsSettingsTab* privacyTab = nullptr;
    AddPrivacyPage(pages, privacyTab);
    popup.OnShow.Wire(privacyTab, &FriendsSettingsTab::PopupShow);
    FriendsTerminalTab& terminalTab = AddTerminalPage(pages);
    GameObject& invites = invitesTab.GetGameObject();
    GameObject& privacy = privacyTab->GetGameObject();
    GameObject& terminal = terminalTab.GetGameObject();
    // Paired by index with the table below: both lists must keep the same order and length, or a
    // header would send its events to another page's tab.
    const std::vector<Tab*> targets = {&friends, &invitesTab, privacyTab, &terminalTab};

    const struct {
        const char* Name;
        const char* Term;
        GameObject* Page;
    } heads[] = {{"Friends Tab", "Friends/TabFriends/Title", &friends.GetGameObject()},
                 {"Invites Tab", "Friends/TabInvites/Title", &invites},
                 {"Privacy Tab", "Friends/TabPrivacy/Title", &privacy},
                 {"Terminal Tab", "Friends/TabTerminal/Title", &terminal}};
    // Four headers 280 apart, centred on zero: -420, -140, 140 and 420. At 270 wide they span -555
    // to 555, just within the group's 1120, so a fifth needs a new spacing.
    float x = -3 * 140;
    for (std::size_t i = 0; i < std::size(heads); ++i) {
        TabSwitcher& switcher =
            AddTab(tabs, heads[i].Name, At({x, 0}, {270, 56}), Term(heads[i].Term), *heads[i].Page, i == 0);
        // The page's component joins the event targets before Init, so the switcher is complete
        // when it starts.
        switcher.EventTarget.push_back(*targets[i]);
        switcher.Init();
        // Index 1 is the invites header; moving that entry in the table means changing this test
        // too.
        if (i == 1) {
            FriendsEventsMarker& badge = AddEventsMarker(switcher);
            // Both references are taken while the marker component exists, and `badge` must not be
            // used once it is destroyed below. The badge object itself stays on the header.
            invitesTab.MarkerContainer = badge.Container;
            invitesTab.MarkerCountLabel = badge.CountLabel;
            // The tab draws this badge itself, with the rewards alone.
            badge.DestroyImmediate();
        }
        x += 280;
    }
    GameObject& loading = Hidden(Cell(card, "Loading", At(Align::Bottom, {0, 6}, {400, 30}), Term("Friends/Loading"),
                                      18, Theme::MutedText, Align::Center)
                                     .GetGameObject());
    shell.LoadingFacebookContent = loading;
    // Only the container is hidden. The components that handle showing and hiding sit on the
    // popup's own object, which stays active.
    container.SetActive(false);
    // Built here because its Invite button calls the invites tab, which exists only now. Call it
    // once per popup, as each call adds another Invite button.
    AddInviteRewardInfoPopup(controller, invitesTab);
    return popup;
}

Popup& AddInviteRewardInfoPopup(PopupController& controller, FriendInvitesTab& tab) {
    // The menu's reward screens may have made it already: it gains the button that shares a link.
    Popup* popup = controller.GetPopup(PopupType::InviteRewardInfo);
    // A popup that lacks a child named "Card" counts as not made, and a new one is built below.
    GameObject* face = popup ? popup->GetGameObject().Find("Card") : nullptr;
    if (!popup || !face) {
        const AuthPopups::Card card = AuthPopups::AddCard(controller, PopupType::InviteRewardInfo, "Invite Reward Info",
                                                          "Friends/InviteInfo/Title", "Friends/InviteInfo/Message");
        AuthPopups::AddCardButton(card, "OK", "Popup/Common/OK", 0).Clicked.Wire(&card.Dialog, &Popup::Hide);
        // Dialog and Face are references inside the local card, so these pointers lead to the
        // scene's own objects and remain valid after the block ends.
        popup = &card.Dialog;
        face = &card.Face;
    }
    // OK sits alone at 0 when first made and moves to 140 to pair with Invite at -140. This covers
    // a popup built just above as well as one found ready-made.
    if (GameObject* ok = face->Find("OK"))
        ok->GetComponent<RectTransform>()->AnchoredPosition.x = 140;
    const AuthPopups::Card card{*popup, *face};
    AuthPopups::AddCardButton(card, "Invite", "Friends/TabInvites/Invite", -140)
        .Clicked.Wire(&tab, &FriendInvitesTab::CreateInvite);
    return *popup;
}

Popup& AddGiftsSettingsPopup(PopupController& controller) {
    auto& popup = AddBox(controller, "Gifts Settings").AddComponent<Popup>(PopupType::GiftsSettings);
    controller.popups.push_back(popup);
    auto& settings = popup.GetGameObject().AddComponent<VirtualGiftsSettings>();
    popup.OnShow.Wire(&settings, &VirtualGiftsSettings::Show);
    Image& face = AddPanel(popup, "Card", At({}, {720, 420}));
    // The card is itself the container, so hiding it at the end hides everything the popup shows.
    popup.Container = face.GetRectTransform();
    AddIconButton(face, "Close", At(Align::TopRight, {-16, -16}, {50, 50}), WidgetSprites::Close, Theme::Text)
        .Clicked.Wire(&popup, &Popup::Hide);

    // Main and Warning fill the same card and take turns: the switch is on the first, and the
    // second asks for confirmation before gifts are disabled. Only the first starts active.
    GameObject& main = AddBox(face, "Main", Fill());
    settings.MainContent = main;
    AddLabel(main, "Title", At(Align::Top, {0, -40}, {600, 56}), Term("Friends/GiftsSettings/Title"), TitleStyle());
    Cell(main, "Text", At({0, 30}, {620, 110}), Term("Friends/GiftsSettings/Text"), 22, Theme::MutedText,
         Align::Center);
    GameObject& line = AddBox(main, "Line", At({0, -80}, {620, 64}));
    Cell(line, "Title", At(Align::Left, {0, 0}, {460, 56}), Term("Friends/GiftsSettings/Allow"), 24);
    SimpleIOSToggle& toggle = AddSwitch(line, "Switch", At(Align::Right, {0, 0}, {110, 60}));
    settings.VirtualGiftsToggle = toggle;
    toggle.GetGameObject().GetComponent<Button>()->Clicked.Wire(&settings,
                                                                &VirtualGiftsSettings::ClickSwitchAllowVirtualGifts);

    GameObject& warning = Hidden(AddBox(face, "Warning", Fill()));
    settings.WarningContent = warning;
    AddLabel(warning, "Title", At(Align::Top, {0, -40}, {600, 56}), Term("Friends/GiftsSettings/WarningTitle"),
             TitleStyle());
    Cell(warning, "Text", At({0, 30}, {620, 120}), Term("Friends/GiftsSettings/Warning"), 22, Theme::Text,
         Align::Center);
    // The two buttons are 260 wide and centred at -150 and 150, which leaves 40 between them.
    AddButton(warning, "Disable", At(Align::Bottom, {-150, 40}, {260, 64}), Term("Friends/GiftsSettings/Disable"),
              Theme::Danger)
        .Clicked.Wire(&settings, &VirtualGiftsSettings::ClickDisableVirtualGifts);
    AddButton(warning, "Keep", At(Align::Bottom, {150, 40}, {260, 64}), Term("Friends/GiftsSettings/Keep"),
              Theme::Secondary)
        .Clicked.Wire(&settings, &VirtualGiftsSettings::ShowMainContent);
    face.GetGameObject().SetActive(false);
    return popup;
}

// Does nothing, without a message, when online play is not possible or no popup controller exists.
void OpenFriends(int tab) {
    if (!RoomMenu::CanPlayOnline() || !PopupController::Instance)
        return;
    // Has to come before ShowPopup, or it would close the friends popup too.
    PopupController::Instance->HideImmediatelyAllPopups();
    PopupController::Instance->ShowPopup(PopupType::Friends, std::make_shared<FriendsArgs>(tab));
}

// Without the popup controller nothing is installed. Without the button row the popups and the
// notification opener still work, and only the menu button is left out.
void InstallInMenu() {
    GameObject* popups = GameObject::FindInScene("Canvas/Popups");
    PopupController* controller = popups ? popups->GetComponent<PopupController>() : nullptr;
    if (!controller)
        return;
    AddFriendsPopup(*controller);
    AddGiftsSettingsPopup(*controller);
    // Lets notifications open the popup on a tab of their choice without depending on these
    // builders.
    NotificationHooks::FriendsOpener() = [](int tab) { OpenFriends(tab); };
    GameObject* row = GameObject::FindInScene("Canvas/Home/Container/Buttons");
    if (!row)
        return;
    // Narrows the existing buttons to 160, the width of the new one, to make room in the row;
    // names that are not found are passed over.
    for (const char* name : {"Tops", "Hall Of Fame", "Settings"})
        if (GameObject* button = row->Find(name))
            button->GetComponent<RectTransform>()->SizeDelta.x = 160;
    Button& friends = AddButton(*row, "Friends", Sized(160, 72), Term("Menu/Home/Friends"), Theme::Secondary);
    friends.Clicked.Wire(&friends, [](Button&) { OpenFriends(0); });
    // This marker keeps its component, unlike the one on the invites header, so it goes on
    // updating its own badge.
    AddEventsMarker(friends);
}

} // namespace qv::FriendsBuilders
