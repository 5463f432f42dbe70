/*
 * Builds the settings popup in code: a card with three columns for the device, the social options
 * and the profile. The column builders add the settings components to scene objects, create the
 * widgets, store references to them in the components and wire clicks and value changes to their
 * methods. The rows hold no settings logic of their own. Rows are placed from the top down by
 * lowering y, and widths are chosen so that a name, a slider and a button on one row do not
 * overlap. Content is hidden at the end, once everything is in place.
 */
#include "menu/settings/SettingsPopup.h"

#include "accounts/scenes/CountryPickers.h"
#include "core/images/AvatarPicture.h"
#include "core/images/SpriteNormalizer.h"
#include "core/selection/SelectionBuilders.h"
#include "core/text/widgets/SameTextSize.h"
#include "menu/services/OwnProfileBlock.h"
#include "menu/settings/SendLocalization.h"
#include "menu/settings/SetProfileSettings.h"
#include "platform/ui/Builders.h"
#include "table/menu/AudioSetSettings.h"
#include "table/menu/CardsSortingsSettings.h"
#include "table/menu/GameChatSetSettings.h"
#include "table/menu/HapticSetSettings.h"
#include "table/menu/NotificationsSetSettings.h"
#include "table/menu/ScoreListSettings.h"
#include "table/menu/SetQualityIndex.h"

namespace qv::SettingsPopup {

using namespace platform;
using namespace platform::ui;

namespace {

// Columns 390 wide stand at x -410, 0 and 410, which leaves 20 between neighbours. The outer edges
// lie at 605 from the centre, inside the card's half width of 620.
constexpr Vector2 CardSize{1240, 700};
constexpr Vector2 ColumnSize{390, 560};
// Rows are 52 high, so a step of 62 leaves a gap of 10. The seven device rows run from y -70 to
// -442 and end at 494, within the column's 560.
constexpr float RowStep = 62;
constexpr Vector2 SwitchSize{96, 52};
// A row's name ends before the buttons on its right begin.
constexpr float BesideSwitch = 200;
// The name runs from 20 to 196, and the 170-wide value button begins at 390 - 20 - 170 = 200.
constexpr float BesideValue = 176;
// The name ends at 170, and the left one of the two buttons begins at 390 - 120 - 96 = 174.
constexpr float BesideTwoButtons = 150;

// The default width suits a row with only a switch; longer translations shrink to fit.
Text& RowLabel(Parent column, std::string name, float y, const char* term, float width = BesideSwitch) {
    return AddLabel(column, std::move(name), At(Align::TopLeft, {20, y}, {width, 52}), Term(term),
                    {.Size = 24, .Alignment = Align::Left, .Shrink = true});
}

// Anchored to the right edge, so a switch covers 274 to 370 of the 390-wide column.
SimpleIOSToggle& RowSwitch(Parent column, std::string name, float y) {
    return AddSwitch(column, std::move(name), At(Align::TopRight, {-20, y}, SwitchSize));
}

// Clicks come from the Button on the toggle's own object, which must exist because the pointer is
// dereferenced unchecked.
Button& SwitchButton(const SimpleIOSToggle& toggle) {
    return *toggle.GetComponent<Button>();
}

// Returns the text inside the button, for the component to write the current value into, and hands
// the button itself back through the last parameter for wiring. It relies on AddButton naming its
// text child "Label".
Text& ValueButton(Parent column, std::string name, float y, Button*& button) {
    button = &AddButton(column, std::move(name), At(Align::TopRight, {-20, y}, {170, 52}), "", Theme::Raised);
    return *button->GetGameObject().Find("Label")->GetComponent<Text>();
}

// The title takes the strip from 14 to 58 below the top edge, which is why the rows start at -70.
// The returned panel is the parent for the rows.
Image& Column(Parent card, std::string name, float x, const char* title) {
    Image& column = AddPanel(card, std::move(name), At({x, -30}, ColumnSize), Theme::Raised.WithAlpha(0.5f));
    AddLabel(column, "Title", At(Align::Top, {0, -14}, {360, 44}), Term(title),
             {.Size = 28, .Ink = Theme::Gold, .Font = Theme::BoldFont, .Shrink = true});
    return column;
}

// Sound and music, hand sorting, score-list style, quality and vibration.
void AddDeviceRows(Parent card) {
    Image& column = Column(card, "Device", -410, "Menu/Settings/Device");
    // The row components sit on the column itself, while their widgets are its children.
    GameObject& rows = column.GetGameObject();
    float y = -70;

    // The volume between the name and the switch.
    auto& audio = rows.AddComponent<AudioSetSettings>();
    // The slider is 40 high in a 52-high row, so moving it down by 6 centres it. It spans 128 to
    // 274, exactly up to the switch.
    const Place slider = At(Align::TopLeft, {128, y - 6}, {146, 40});
    // Narrows the name from 200 to 100, so that it ends at 120, before the slider begins at 128.
    RowLabel(column, "Sound Label", y, "GamePlay/Menu/Sound").GetRectTransform()->SizeDelta.x = 100;
    audio.SoundToggle = RowSwitch(column, "Sound Switch", y);
    audio.SoundSlider = AddSlider(column, "Sound Volume", slider);
    y -= RowStep;
    RowLabel(column, "Music Label", y, "GamePlay/Menu/Music").GetRectTransform()->SizeDelta.x = 100;
    audio.MusicToggle = RowSwitch(column, "Music Switch", y);
    // Written out again because the place kept in slider still holds the y of the sound row.
    audio.MusicSlider = AddSlider(column, "Music Volume", At(Align::TopLeft, {128, y - 6}, {146, 40}));
    SwitchButton(*audio.SoundToggle).Clicked.Wire(&audio, &AudioSetSettings::SwitchSound);
    SwitchButton(*audio.MusicToggle).Clicked.Wire(&audio, &AudioSetSettings::SwitchMusic);
    // The volume methods take no argument, so the lambda drops the slider's value.
    audio.SoundSlider->ValueChanged.Wire(&audio, [](AudioSetSettings& row, float) { row.SetSoundVolume(); });
    audio.MusicSlider->ValueChanged.Wire(&audio, [](AudioSetSettings& row, float) { row.SetMusicVolume(); });

    y -= RowStep;
    auto& sorting = rows.AddComponent<CardsSortingsSettings>();
    Button* order = nullptr;
    RowLabel(column, "Sorting Label", y, "GamePlay/Menu/HandSort", BesideValue);
    // Fills in order, which is null until this call; the wiring below depends on it.
    sorting.SortingValue = ValueButton(column, "Sorting", y, order);
    order->Clicked.Wire(&sorting, &CardsSortingsSettings::ClickSwitchSorting);
    y -= RowStep;
    RowLabel(column, "Groups Label", y, "GamePlay/Menu/HandGroups");
    // The same component serves this row and the one above, so order and grouping are handled
    // together.
    sorting.GroupsToggle = RowSwitch(column, "Groups Switch", y);
    SwitchButton(*sorting.GroupsToggle).Clicked.Wire(&sorting, &CardsSortingsSettings::ClickSwitchGroups);

    y -= RowStep;
    auto& scoreList = rows.AddComponent<ScoreListSettings>();
    Button* style = nullptr;
    RowLabel(column, "Score List Label", y, "Menu/Settings/ScoreList", BesideValue);
    scoreList.ListValue = ValueButton(column, "Score List", y, style);
    style->Clicked.Wire(&scoreList, &ScoreListSettings::ClickSwitch);
    // Must wait until both value buttons exist, as it takes the two objects together.
    SameTextSize::ForLabelsOf(rows, {&order->GetGameObject(), &style->GetGameObject()});

    y -= RowStep;
    auto& quality = rows.AddComponent<SetQualityIndex>();
    RowLabel(column, "Quality Label", y, "Menu/Settings/Quality", BesideTwoButtons);
    // On ends at 270 and Off begins at 274, so the pair needs the shorter name width.
    quality.OnButton = AddButton(column, "Quality On", At(Align::TopRight, {-120, y}, {96, 52}),
                                 Term("Menu/Settings/On"), Theme::Secondary);
    quality.OffButton = AddButton(column, "Quality Off", At(Align::TopRight, {-20, y}, {96, 52}),
                                  Term("Menu/Settings/Off"), Theme::Secondary);
    MarkChosenWhenLocked(*quality.OnButton, Theme::Secondary);
    MarkChosenWhenLocked(*quality.OffButton, Theme::Secondary);
    quality.OnButton->Clicked.Wire(&quality, &SetQualityIndex::On);
    quality.OffButton->Clicked.Wire(&quality, &SetQualityIndex::Off);

    y -= RowStep;
    auto& haptic = rows.AddComponent<HapticSetSettings>();
    RowLabel(column, "Vibration Label", y, "Menu/Settings/Vibration");
    haptic.Toggle = RowSwitch(column, "Vibration Switch", y);
    SwitchButton(*haptic.Toggle).Clicked.Wire(&haptic, &HapticSetSettings::ClickSwitchHaptic);
}

// Chat, gifts (with the warning before they are turned off) and notifications.
void AddServerRows(Parent card) {
    Image& column = Column(card, "Social", 0, "Menu/Settings/Social");
    GameObject& rows = column.GetGameObject();
    auto& chat = rows.AddComponent<GameChatSetSettings>();
    // A change of the gifts setting redraws the profile block from cached data, without fetching
    // the profile again.
    chat.GiftsChanged = [] { OwnProfileBlock::RequestUpdateFromCache(); };

    // Groups the rows under one object, so that the chat component can handle them as a whole next
    // to the warning.
    GameObject& main = AddBox(column, "Main Content");
    chat.MainContent = main;
    chat.MainBackground =
        AddPanel(column, "Main Background", At(Align::Bottom, {0, 20}, {350, 150}), Theme::Sunken).GetGameObject();
    AddLabel(*chat.MainBackground, "Hint", Fill(Insets::All(16)), Term("Menu/Settings/SocialHint"),
             {.Size = 20, .Ink = Theme::MutedText});
    // Starts at the same height as the device rows, so the columns line up.
    float y = -70;
    RowLabel(main, "Chat Label", y, "Menu/Settings/GameChat");
    chat.GameChatToggle = RowSwitch(main, "Chat Switch", y);
    SwitchButton(*chat.GameChatToggle).Clicked.Wire(&chat, &GameChatSetSettings::ClickSwitchAllowGameChat);
    y -= RowStep;
    RowLabel(main, "Gifts Label", y, "Menu/Settings/Gifts");
    chat.VirtualGiftsToggle = RowSwitch(main, "Gifts Switch", y);
    SwitchButton(*chat.VirtualGiftsToggle).Clicked.Wire(&chat, &GameChatSetSettings::ClickSwitchAllowVirtualGifts);

    y -= RowStep;
    // Placed on the main content, unlike the chat component, which sits on the column because it
    // manages both the content and the warning.
    auto& notifications = main.AddComponent<NotificationsSetSettings>();
    RowLabel(main, "Notifications Label", y, "Menu/Settings/Notifications");
    notifications.Toggle = RowSwitch(main, "Notifications Switch", y);
    SwitchButton(*notifications.Toggle)
        .Clicked.Wire(&notifications, &NotificationsSetSettings::ClickSwitchAllowNotifications);

    // Insets of 10 leave a panel of 370 by 540, which covers the rows, the hint and the column's
    // title.
    GameObject& warning = AddPanel(column, "Warning Content", Fill(Insets::All(10)), Theme::Sunken).GetGameObject();
    AddLabel(warning, "Title", At(Align::Top, {0, -40}, {340, 50}), Term("Menu/Settings/GiftsWarning/Title"),
             {.Size = 28, .Ink = Theme::Gold, .Font = Theme::BoldFont, .Shrink = true});
    AddLabel(warning, "Message", At({0, 40}, {330, 260}), Term("Menu/Settings/GiftsWarning/Message"), {.Size = 22});
    // Confirms turning gifts off by passing false to the chat component; Back only returns to the
    // main content.
    AddButton(warning, "Turn Off", At(Align::Bottom, {0, 120}, {300, 70}), Term("Menu/Settings/GiftsWarning/Off"),
              Theme::Danger)
        .Clicked.Wire(&chat, [](GameChatSetSettings& row) { row.SetValue(false); });
    AddButton(warning, "Back", At(Align::Bottom, {0, 36}, {300, 70}), Term("Menu/Settings/GiftsWarning/Back"),
              Theme::Secondary)
        .Clicked.Wire(&chat, &GameChatSetSettings::ShowMainContent);
    chat.WarningContent = warning;
    // The warning starts hidden, after its children have been added.
    warning.SetActive(false);
}

// Avatar, flag, name with its editing panel, id, language and log-out.
void AddProfileBlock(Parent card, Parent popup) {
    Image& column = Column(card, "Profile", 410, "Menu/Settings/Profile");
    auto& profile = column.GetGameObject().AddComponent<SetProfileSettings>();
    // The picker is a child of the popup's content rather than of the column, so it is not tied to
    // the column's 390 width.
    PickFlag& pick = CountryPickers::AddPickFlag(popup, "Pick Flag", 24);
    profile.PickFlag = pick;
    // Sharing the picker's dictionary makes the flag on the button come from the same sprites as
    // the list.
    profile.FlagsDictionary = pick.FlagsDictionary;

    // The picture, the name, the id and the flag at the top; the name's editing panel below them.
    profile.Avatar =
        AvatarPicture::AddInDisc(column, "Avatar Frame", At(Align::TopLeft, {20, -70}, {110, 110}), 6, Theme::Sunken);
    // The avatar ends at 180 from the top; this button fills 192 to 236, and the editing panel
    // starts at 248.
    profile.PickAvatarButton = AddButton(column, "Pick Avatar", At(Align::TopLeft, {20, -192}, {110, 44}),
                                         Term("Menu/Settings/Photo"), Theme::Secondary);
    profile.PickAvatarButton->Clicked.Wire(&profile, &SetProfileSettings::PickPhoto);

    Button& country = AddIconButton(column, "Country", At(Align::TopRight, {-20, -68}, {80, 54}), WidgetSprites::Button,
                                    Theme::Sunken);
    profile.CountryImage = AddImage(country, "Flag", Fill(Insets::All(6)));
    // Only opens the picker. The choice comes back through OnCountryCodeChanged, to which
    // SetProfileSettings subscribes when it is enabled.
    country.Clicked.Wire(&pick, &PickFlag::Show);
    // The name spans 146 to 286, just short of the flag button, which begins at 390 - 20 - 80 =
    // 290.
    profile.UsernameLabel = AddLabel(column, "Username", At(Align::TopLeft, {146, -72}, {140, 44}), "",
                                     {.Size = 30, .Alignment = Align::Left, .Shrink = true});

    // The caption ends at 166, the id runs from 168 to 256, and the copy button begins at 260.
    AddLabel(column, "Id Caption", At(Align::TopLeft, {140, -126}, {26, 34}), Term("Menu/Settings/Id"),
             {.Size = 22, .Ink = Theme::MutedText, .Alignment = Align::Left});
    // Twelve digits and the copy button's word share the row.
    profile.UserIdLabel = AddLabel(column, "User Id", At(Align::TopLeft, {168, -126}, {88, 34}), "",
                                   {.Size = 22, .Alignment = Align::Left, .Shrink = true});
    // Lets a long id shrink from size 22 down to 10, so that it fits the 88-wide label.
    profile.UserIdLabel->MinFontSize = 10;
    Button& copy = AddButton(column, "Copy Id", At(Align::TopRight, {-20, -124}, {110, 40}), Term("Menu/Settings/Copy"),
                             Theme::Secondary);
    copy.Clicked.Wire(&profile, &SetProfileSettings::CopyIdToClipboard);
    // A narrow button: the word may come nearer its edges.
    Fill(Insets{6, 4, 6, 4}).ApplyTo(*copy.GetGameObject().Find("Label")->GetRectTransform());

    // Both name buttons take the same rectangle, because SetUsernameButtons shows at most one of
    // them at a time.
    profile.FirstUsernameButton = AddButton(column, "First Username", At(Align::TopLeft, {146, -192}, {224, 44}),
                                            Term("Menu/Settings/ChangeNameFirst"), Theme::Primary);
    profile.UsernameButton = AddButton(column, "Change Username", At(Align::TopLeft, {146, -192}, {224, 44}),
                                       Term("Menu/Settings/ChangeName"), Theme::Secondary);
    // Both open the same editing panel; they differ in wording and colour.
    profile.FirstUsernameButton->Clicked.Wire(&profile, &SetProfileSettings::ShowChangeUsername);
    profile.UsernameButton->Clicked.Wire(&profile, &SetProfileSettings::ShowChangeUsername);

    // Covers 248 to 388 from the top of the column, which leaves 16 before the language list at
    // 404.
    GameObject& editing =
        AddPanel(column, "Change Username Panel", At(Align::TopLeft, {10, -248}, {370, 140}), Theme::Sunken)
            .GetGameObject();
    profile.ChangeUsername = editing;
    profile.UsernameInput =
        AddInputField(editing, "Input", At(Align::TopLeft, {10, -8}, {350, 50}), Term("Menu/Settings/NamePlaceholder"));
    // The text argument is dropped, since the handler reads the input field itself.
    profile.UsernameInput->ValueChanged.Wire(
        &profile, [](SetProfileSettings& self, const std::string&) { self.OnChangedUserName(); });
    profile.UsernameInput->EndEdit.Wire(
        &profile, [](SetProfileSettings& self, const std::string&) { self.OnEndEditingUserName(); });
    // Both hints use one line of the panel, as ShowHints keeps one of them hidden.
    profile.HintOnce =
        AddLabel(editing, "Hint Once", At(Align::TopLeft, {12, -62}, {346, 26}), Term("Menu/Settings/NameHint"),
                 {.Size = 18, .Ink = Theme::MutedText, .Alignment = Align::Left, .Shrink = true})
            .GetGameObject();
    profile.HintPfofane =
        AddLabel(editing, "Hint Profane", At(Align::TopLeft, {12, -62}, {346, 26}), Term("Menu/Settings/NameOffensive"),
                 {.Size = 18, .Ink = Theme::Danger, .Alignment = Align::Left, .Shrink = true})
            .GetGameObject();
    profile.UsernameOkButton =
        AddButton(editing, "OK", At(Align::BottomRight, {-10, 8}, {110, 40}), Term("Popup/Common/OK"));
    // Its right edge is 130 from the panel's side and OK's left edge is at 120, so they stand 10
    // apart.
    profile.UsernameCancelButton = AddButton(editing, "Cancel", At(Align::BottomRight, {-130, 8}, {150, 40}),
                                             Term("Menu/Settings/Cancel"), Theme::Secondary);
    profile.UsernameOkButton->Clicked.Wire(&profile, &SetProfileSettings::SetUsername);
    profile.UsernameCancelButton->Clicked.Wire(&profile, &SetProfileSettings::CancelUsernameEditing);
    // Hidden until SetUsernameButtons or ShowChangeUsername decides otherwise.
    editing.SetActive(false);

    // Each language is written in its own script, so users can find theirs whatever the current
    // one is. The position in the list becomes the QLanguage value in ChangeLanguage, so entries
    // cannot be reordered on their own.
    profile.LanguageDropdown =
        AddDropdown(column, "Language", At(Align::BottomLeft, {20, 100}, {350, 56}), {"Русский", "English", "ქართული"});
    profile.LanguageDropdown->ValueChanged.Wire(&profile, &SetProfileSettings::ChangeLanguage);
    // Fills 24 to 84 from the bottom edge, 16 below the language list, which starts at 100.
    AddButton(column, "Log Out", At(Align::Bottom, {0, 24}, {350, 60}), Term("Menu/Settings/LogOut"), Theme::Danger)
        .Clicked.Wire(&profile, &SetProfileSettings::LogOut);
}

} // namespace

// Adds the finished popup to the controller's list and returns it. The popup component sits on an
// outer object and the visible parts on its Content child, so hiding the content leaves the
// component's own object active.
Popup& Add(PopupController& controller) {
    auto& popup = AddBox(controller, "Settings").AddComponent<Popup>(PopupType::Settings);
    controller.popups.push_back(popup);
    GameObject& content = AddBox(popup, "Content");
    Image& card = AddPanel(content, "Card", At({}, CardSize));
    // The container is the same object that is hidden below.
    popup.Container = content.GetRectTransform();
    AddLabel(card, "Title", At(Align::Top, {0, -36}, {600, 56}), Term("Menu/Settings/Title"), TitleStyle());
    AddIconButton(card, "Close", At(Align::TopRight, {-20, -20}, {56, 56}), WidgetSprites::Close, Theme::Text)
        .Clicked.Wire(&popup, &Popup::Hide);
    AddDeviceRows(card);
    AddServerRows(card);
    // Also receives the content, as the parent for the flag picker.
    AddProfileBlock(card, content);
    content.SetActive(false);
    return popup;
}

} // namespace qv::SettingsPopup
