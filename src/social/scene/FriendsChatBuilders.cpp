/*
 * Builds the friend card's gift history: a header with the friend's name and a counter, a scroll
 * view, and one hidden message row that serves as the template. Each row has a left and a right
 * side made by the same helper, so the two differ only in corner, color and name. The builder
 * fills the fields of the chat components and hides what depends on a message; texts start empty.
 * The sides are built before their buttons are wired, because both report to the row item that
 * owns them.
 */
#include "social/scene/FriendsChatBuilders.h"

#include "core/art/GameArt.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteLibrary.h"

namespace qv::FriendsChatBuilders {

using namespace platform;
using namespace platform::ui;

namespace {

// A side is narrower than the row: the left one covers 0 to 560 and the right one 340 to 900, so
// the free space beside it tells the two apart.
constexpr float RowWidth = 900;
constexpr float SideWidth = 560;

ChatWithFriendListItemContent& AddSide(Parent row, const char* name, bool left) {
    const Vector2 corner = left ? Align::TopLeft : Align::TopRight;
    Image& face = AddPanel(row, name, At(corner, {0, 0}, {SideWidth, 336}), left ? Theme::Raised : Theme::Secondary);
    auto& content = face.GetGameObject().AddComponent<ChatWithFriendListItemContent>();
    content.MainContainer = face.GetRectTransform();
    content.Username = AddLabel(face, "Username", At(Align::TopLeft, {20, -14}, {300, 34}), "",
                                {.Size = 26, .Ink = Theme::Text, .Alignment = Align::Left, .Shrink = true});
    content.Date = AddLabel(face, "Date", At(Align::TopRight, {-20, -16}, {260, 30}), "",
                            {.Size = 18, .Ink = Theme::MutedText, .Alignment = Align::Right, .Shrink = true});
    content.Title = AddLabel(face, "Title", At(Align::TopLeft, {20, -54}, {SideWidth - 40, 30}), "",
                             {.Size = 20, .Ink = Theme::MutedText, .Alignment = Align::Left, .Shrink = true});
    // The gift area is 520 wide. Icons take 20 to 180 and the texts start at 200 and end at 510,
    // so the three kinds of gift share one layout.
    GameObject& gift = AddBox(face, "Gift", At(Align::Top, {0, -96}, {SideWidth - 40, 220}));
    AddImage(gift, "Plate", Fill(), WidgetSprites::Panel, Theme::Sunken);
    content.GiftTitle = AddLabel(gift, "Gift Title", At(Align::TopLeft, {200, -24}, {310, 40}), "",
                                 {.Size = 28, .Ink = Theme::Gold, .Alignment = Align::Left, .Shrink = true});

    // The chips, booster and coffee boxes lie in the same area, each kept in a field of its own so
    // that one can be shown without the others.
    GameObject& chips = AddBox(gift, "Chips Pack");
    content.ChipsPackContent = chips;
    content.ChipsIcon = AddImage(chips, "Icon", At(Align::Left, {20, 0}, {160, 160}), {}, Color::White());
    content.ChipsIcon->SetSprite(Service<SpriteLibrary>().GetAtlas(GameArt::Currency)->GetSprite("chips original"));
    // The icon's first sprite comes from the currency atlas, while the atlas kept for later is
    // that of the packs.
    content.ChipsAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::CurrencyPacks);
    content.ChipsDescription = AddLabel(chips, "Description", At(Align::TopLeft, {200, -74}, {310, 110}), "",
                                        {.Size = 20, .Ink = Theme::Text, .Alignment = Align::TopLeft});

    GameObject& booster = AddBox(gift, "Booster");
    content.BoosterContent = booster;
    content.BoosterIcon = AddImage(booster, "Icon", At(Align::Left, {20, 0}, {160, 160}), {}, Color::White());
    content.BoosterIcon->SetSprite(Service<SpriteLibrary>().GetAtlas(GameArt::Boosters)->GetSprite("booster_none"));
    content.BoostersAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Boosters);

    GameObject& coffee = AddBox(gift, "Coffee Cup");
    content.CoffeeCupContent = coffee;
    GameObject& cup = AddBox(coffee, "Cup", At(Align::Left, {40, -10}, {120, 120}));
    AddImage(cup, "Body", At(Align::Bottom, {-10, 0}, {90, 100}), WidgetSprites::Panel, Color::FromRgb(0xf4efe6));
    AddImage(cup, "Handle", At(Align::Right, {0, 10}, {40, 50}), WidgetSprites::Ring, Color::FromRgb(0xf4efe6));
    AddImage(cup, "Coffee", At(Align::Top, {-10, -14}, {76, 18}), WidgetSprites::Panel, Color::FromRgb(0x6f4a2f));

    // Nothing of the gift shows until a message picks its kind.
    for (GameObject* kind : {&chips, &booster, &coffee})
        kind->SetActive(false);
    Button& obtain =
        AddButton(face, "Obtain", At(Align::Bottom, {0, 20}, {260, 52}), Term("Friends/TabFriends/Chat/Obtain"));
    // The field holds the button's object, not the button, so it can be hidden whole;
    // BuildChatWithFriend gets the Button back from it to wire the click.
    content.ButtonObtain = &obtain.GetGameObject();
    obtain.GetGameObject().SetActive(false);
    return content;
}

} // namespace

ChatWithFriend& BuildChatWithFriend(Parent parent, const Place& place) {
    GameObject& root = AddBox(parent, "Chat With Friend", place);
    auto& tab = root.AddComponent<ChatWithFriend>();
    tab.FriendNameLabel = AddLabel(root, "Friend Name", At(Align::Top, {0, -6}, {700, 40}), "",
                                   {.Size = 28, .Ink = Theme::Text, .Alignment = Align::Center, .Shrink = true});
    Image& marker =
        AddImage(root, "Marker", At(Align::TopRight, {-20, -6}, {44, 44}), WidgetSprites::Circle, Theme::Danger);
    tab.MarkerContainer = &marker.GetGameObject();
    tab.MarkerCountLabel = AddLabel(marker, "Count", Fill(), "", {.Size = 24, .Ink = Theme::Text});
    marker.GetGameObject().SetActive(false);

    // The top inset of 56 clears the header, where the marker reaches lowest, at 6 + 44 = 50.
    ScrollView& scroll = AddScrollView(root, "History", Fill({.Left = 10, .Bottom = 10, .Right = 10, .Top = 56}), 16);
    auto& list = root.AddComponent<ChatWithFriendList>();
    list.ScrollRect = scroll;
    list.ListRoot = scroll.Content;

    GameObject& row = AddBox(root, "Message Template", Sized(RowWidth, 336));
    auto& item = row.AddComponent<ChatWithFriendListItem>();
    item.ContentLeft = AddSide(row, "Left", true);
    item.ContentRight = AddSide(row, "Right", false);
    // Both sides call Obtain on the one row item, whichever side shows the message.
    for (ChatWithFriendListItemContent* side : {item.ContentLeft.Get(), item.ContentRight.Get()})
        side->ButtonObtain->GetComponent<Button>()->Clicked.Wire(&item, &ChatWithFriendListItem::Obtain);
    // Hidden because it is only the pattern for the list's rows and would otherwise show as an
    // empty message.
    row.SetActive(false);
    list.MessageTemplate = item;
    tab.ChatWithFriendList = list;
    return tab;
}

} // namespace qv::FriendsChatBuilders
