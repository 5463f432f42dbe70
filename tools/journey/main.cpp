// Takes the client the way a new user goes, headless on the stepped clock, through its real first scene and scene
// loader, acting only by pointer presses on named controls; each screen is checked before its picture is written.
// Exits 0 at the end of the way, 1 naming the step that failed, 2 on a wrong command line.

#include "app/Client.h"
#include "core/debug/QDebug.h"
#include "core/popups/PopupController.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "gameend/chat/ChatGifts.h"
#include "gameend/chat/ChatServices.h"
#include "journey/Journey.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Strings.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"
#include "server/DemoApi.h"
#include "server/GameTable.h"
#include "server/Games.h"
#include "server/Server.h"
#include "server/Store.h"
#include "server/StoreApi.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/menu/GameMenuAnimations.h"
#include "table/views/HidePopups.h"
#include "table/views/PlayerView.h"
#include "tableplay/LocalBackEnd.h"
#include "tableplay/Pointer.h"
#include "tableplay/TablePlayer.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace qv;
using namespace qv::platform;
using journey::Step;
namespace fs = std::filesystem;

// The log sink of a client run keeps a reference to these options, so they have to outlive the
// run.
struct Options {
    std::optional<fs::path> Shots;
    bool Offline = false;
    int Deals = 0; // Of the rating game; 0 for a whole one.
    std::uint64_t Seed = 7;
    bool Verbose = false;
};

int Usage(std::ostream& out, int code) {
    out << "Usage: journey [--shots DIR] [--offline] [--deals N] [--seed S] [--verbose]\n"
           "Runs the client without a window from its first scene, in a new data folder with a local back end that\n"
           "it starts and stops, and takes it the way of a new user by pointer presses on named controls: the start\n"
           "and the terms, the main menu, a rating game (at its table a seat's profile, the in-game store, a gift\n"
           "dearer than the user's chips, the no-chips popup and its way to the store) played to its end by an\n"
           "automatic user, the podium and its Menu, and the main menu with the new balance. --offline: signed in\n"
           "once, the client again without a back end, from its start to the single-player setup, a game, the in-game\n"
           "menu and its Leave to the main menu; then a new user's offline game and its Leave to the single-player\n"
           "setup. Each screen is checked (the scene, its controls seen and reached by a press, its state) before\n"
           "--shots writes DIR/journey-NN-NAME.png. --deals N ends the rating game after N deals, the leader first.\n"
           "Exits 1 naming the step that failed.\n";
    return code;
}

// The user's turns last this many times as long, so that the timer's warnings, which shrink the chat's panels, and a
// bot taking the seat over wait while the user looks around the table.
constexpr int TurnScale = 5;

// The steps' controls.
constexpr const char* TermsAccept = "*/License Terms/Card/Accept";
constexpr const char* HomeStart = "Canvas/Home/Container/Start";
constexpr const char* Chips = "Canvas/User Profile/Strip/Chips";
constexpr const char* Name = "Canvas/User Profile/Strip/Name";
constexpr const char* Rating = "Canvas/User Profile/Strip/Rating";
constexpr const char* RatingTab = "Canvas/Select Game/Tabs/Tab1/Header";
constexpr const char* RatingFull = "Canvas/Select Game/Tabs/Tab1/Clip/HideButtons/Full/Play";
constexpr const char* SingleTab = "Canvas/Select Game/Tabs/Tab3/Header";
constexpr const char* SingleNew = "Canvas/Select Game/Tabs/Tab3/Clip/HideButtons/Buttons/New";
constexpr const char* SingleStart = "Canvas/Singleplayer/Buttons/Start";
constexpr const char* TableMenu = "Table Canvas/Menu";
constexpr const char* MenuLeave = "*/Slot Leave/Leave";
constexpr const char* MenuStore = "*/Game Menu/Container/Buttons/Slot Store/Store";
// Several controls are called Back. The endings are long enough to tell the menu's from the
// store's, since the search takes the first active object that fits.
constexpr const char* MenuBack = "*/Game Menu/Container/Buttons/Slot Back/Back";
constexpr const char* StoreBack = "*/Game Menu/Container/Store/Content/Back";
constexpr const char* StoreVideo = "*/Game Menu/Container/Store/Content/Row/Cells/Video/Container/Watch";
constexpr const char* StorePack = "*/Game Menu/Container/Store/Content/Row/Cells/Pack 1";
constexpr const char* StoreChips = "*/Game Menu/Container/Store/Content/Balance/Chips";
constexpr const char* LeftAvatar = "Table Canvas/Seat Left/Avatar";
constexpr const char* ProfileClose = "*/User Profile Popup/Card/Close";
constexpr const char* ProfileName = "*/User Profile Popup/Card/Mini/Name";
constexpr const char* ChatGiftsOpen = "*/Chat Buttons/Gifts Button/Open";
constexpr const char* GiftReceiver = "*/ChatUserGift/Container2/Container/Destinations/Items/Left";
constexpr const char* GiftCount = "*/ChatUserGift/Container2/Container/Count Slider";
constexpr const char* GiftSend = "*/ChatUserGift/Container2/Container/Buttons/Send";
constexpr const char* NoChipsBuyMore = "*/No Chips/Card/Buy More";
constexpr const char* PodiumMenu = "End Screens Canvas/Podium/Container/Bottom Black/Back";
constexpr const char* PodiumNewGame = "End Screens Canvas/Podium/Container/Bottom Black/New Game";
// Scene names, compared exactly with the scene manager's current name.
constexpr const char* MainMenu = "main menu";
constexpr const char* GamePlay = "game play";

// Empty for a missing object, for one without a text, and for an empty text alike. A caller that
// compares the result must therefore rule out an empty expected value first, or a missing label
// would pass as equal.
std::string TextOf(const char* path) {
    const GameObject* object = journey::FindControl(path);
    const auto* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

// A value of the user as the back end holds it: "chips" (with its start amount), or "rating" once a game set it.
std::string BackEnd(const std::string& key) {
    // Reads the store of the server in this process directly, past the client, so that what the
    // client shows can be held against it. Without a back end or a signed-in user there is nothing
    // to read and the result is empty.
    server::Server* backEnd = tableplay::LocalBackEnd();
    const std::string user = Managers::Instance()->Preferences()->Session().UserId;
    if (!backEnd || user.empty())
        return {};
    // Chips that the store has no value for count as the start amount. A rating without a value
    // stays empty, which makes the comparison in `Shows` fail until a game has set one.
    const std::string start = key == "chips" ? std::to_string(server::DemoApi::StartChips) : std::string();
    return backEnd->Data().UserValue(user, key).value_or(start);
}

// The menu's label shows what the back end holds.
std::string Shows(const char* label, const std::string& key) {
    const std::string held = BackEnd(key);
    // An empty held value never passes, even beside an empty label.
    if (!held.empty() && TextOf(label) == held)
        return {};
    return std::string("the menu shows ") + key + " " + TextOf(label) + ", the back end holds " + held;
}

// The table has dealt the user's hand, face up and still.
std::string Dealt() {
    // Seat 0 is the user's own. A table that is missing, has no seats or has no hand yet gives the
    // same answer as a hand still on its way, so the step simply goes on waiting.
    const Quorvane* table = Quorvane::Instance;
    const PlayerView* seat = table && !table->Players.empty() ? table->Players[0].Get() : nullptr;
    if (!seat || !seat->Hand || seat->Hand->Cards().size() < 7)
        return "the user's hand is not dealt";
    // All the cards have to be open and at rest: with seven in hand and one still moving, the hand
    // is not dealt yet.
    for (const Card* card : seat->Hand->Cards())
        if (!card->IsOpened() || card->IsAnimated())
            return "the user's hand is not dealt";
    return {};
}

// A missing controller or popup counts as closed, so a step that waits for a popup to go does not
// need it to exist.
bool IsOpen(PopupType type) {
    const Popup* popup = PopupController::Instance ? PopupController::Instance->GetPopup(type) : nullptr;
    return popup && popup->IsOpen();
}

// The in-game menu's state: "open" with its buttons, "store" or "settings" for a panel shown, else "closed".
std::string MenuState() {
    const GameMenuAnimations* menu = HidePopups::Instance ? HidePopups::Instance->MenuAnimator.Get() : nullptr;
    if (!menu)
        return "missing";
    // The panels are looked at before the buttons, because the store can show while the menu
    // counts as open as well as without it. Both cases give "store"; `StoreShows` tells them
    // apart.
    if (menu->ContentStore && menu->ContentStore->GetGameObject().ActiveInHierarchy())
        return "store";
    if (menu->ContentSettings && menu->ContentSettings->GetGameObject().ActiveInHierarchy())
        return "settings";
    return menu->IsOpen() ? "open" : "closed";
}

// Nothing covers the table: no popup, no panel of the in-game menu, no chat picker.
std::string TableClear() {
    for (PopupType type : {PopupType::UserProfile, PopupType::NoChips, PopupType::Shop})
        if (IsOpen(type))
            return "a popup is still open";
    // Anything but "closed" stops the step, "missing" too, so a table whose menu cannot be found
    // does not count as clear.
    if (const std::string menu = MenuState(); menu != "closed")
        return "the in-game menu is " + menu;
    const Quorvane* table = Quorvane::Instance;
    if (!table)
        return "there is no table";
    // A panel that is absent is passed over, and one that is present is asked whether it covers
    // the table.
    for (const TableChatPanel* panel : {table->ChatPhrases.Get(), table->ChatSmiles.Get(), table->ChatGifts.Get()})
        if (panel && panel->CoversTable())
            return "a chat picker is still open";
    if (table->ChatUserGift && table->ChatUserGift->CoversTable())
        return "the send-gift dialog is still open";
    return {};
}

// The store panel of the in-game menu, with the user's chips.
std::string StoreShows(bool alone) {
    // Has to come first: "store" is returned only when the popups' instance and its menu are
    // there, and the next lines use both without looking again.
    if (MenuState() != "store")
        return "the in-game menu is " + MenuState() + ", not its store";
    const GameMenuAnimations& menu = *HidePopups::Instance->MenuAnimator;
    // One comparison catches both wrong cases. With `alone` true the menu must not be open, and
    // with `alone` false it must be, so equal values are the failure.
    if (alone == menu.IsOpen())
        return alone ? "the store shows with the menu's buttons" : "the store shows without the menu";
    // The amount comes from the client's own preferences, not from the back end: this checks that
    // the panel agrees with what the client believes.
    const std::string chips = std::to_string(Managers::Instance()->Preferences()->GetUserRating().Chips());
    if (TextOf(StoreChips) != chips)
        return "the store shows " + TextOf(StoreChips) + " chips, not the user's " + chips;
    return {};
}

// Null when there is no table, and also when the table's panel is of another class, so the callers
// have one case to handle.
ChatGifts* GiftPicker() {
    return Quorvane::Instance ? dynamic_cast<ChatGifts*>(Quorvane::Instance->ChatGifts.Get()) : nullptr;
}

ChatUserGift* GiftDialog() {
    return Quorvane::Instance ? dynamic_cast<ChatUserGift*>(Quorvane::Instance->ChatUserGift.Get()) : nullptr;
}

// The dearest gift that the picker offers.
const ProductDescription* DearestGift() {
    const ChatCatalogue* catalogue = chat::Catalogue();
    // The catalogue or its gift list may not be there yet; the callers then get no gift and their
    // step goes on waiting.
    const std::vector<ProductDescription>* gifts = catalogue ? catalogue->VirtualGifts() : nullptr;
    if (!gifts)
        return nullptr;
    const ProductDescription* dearest = nullptr;
    // Hidden gifts are left out. The strict comparison keeps the first of equal prices: with 50,
    // 200 and 200 the second gift is chosen. The tab, the cell and the dialog checks ask anew each
    // time, so they need the same answer for the same list.
    for (const ProductDescription& gift : *gifts)
        if (!gift.Hidden && (!dearest || gift.PriceChips > dearest->PriceChips))
            dearest = &gift;
    return dearest;
}

// The picker's tab that holds the dearest gift; empty when it shows none.
std::string DearestGiftTab() {
    const ChatGifts* picker = GiftPicker();
    const ProductDescription* gift = DearestGift();
    if (!picker || !picker->DlcPackTabs || !gift)
        return {};
    // A tab names its tag by an index into this list. The index is checked against both ends
    // before it is used, and the first active tab whose tag the gift carries is taken.
    const std::vector<ChatTag>& tags = picker->DlcPackTabs->List();
    for (const Ref<DlcPackTab>& tab : picker->DlcPackTabs->Tabs())
        if (tab && tab->Index() >= 0 && tab->Index() < static_cast<int>(tags.size()) &&
            gift->HasTag(tags[tab->Index()].Codename) && tab->GetGameObject().ActiveInHierarchy())
            return "*/" + tab->GetGameObject().Path();
    return {};
}

// The picker's cell that shows the dearest gift; empty while none does.
std::string DearestGiftCell() {
    // The cells are searched for the gift's codename, as the list decides which cell shows which
    // product. A cell without data or an inactive one does not count, so the result stays empty
    // until the right cell is on the screen.
    ChatGifts* picker = GiftPicker();
    const ProductDescription* gift = DearestGift();
    if (!picker || !gift)
        return {};
    for (const ChatGiftRowCellView* cell : picker->GetGameObject().GetComponentsInChildren<ChatGiftRowCellView>())
        if (const ChatRowCellData* data = cell->Data();
            data && data->ProductDescription.Codename == gift->Codename && cell->GetGameObject().ActiveInHierarchy())
            return "*/" + cell->GetGameObject().Path();
    return {};
}

// What a press on the path would not reach, or that there is nothing to press.
std::string Reached(const std::string& path, const char* what) {
    // An empty path means that the tab or cell was not found. It gets its own message here, since
    // an empty path would name no control.
    if (path.empty())
        return std::string("the gift picker shows no ") + what;
    return tableplay::WhyNotPressable(journey::FindControl(path));
}

// One run of the client in a new engine, as `quorvane` starts it: the client's own start, the local back end in this
// process when asked for, the first scene (or the line's).
class ClientRun {
public:
    // Without a back end, its requests fail and say so at the error level: no fault of the journey.
    ClientRun(journey::Journey& journey, const Options& options, tableplay::TablePlayer* player, bool backEnd)
        : _previous(Log::SetSink([&journey, &options, player, backEnd](LogLevel level, const std::string& text) {
              // The sink holds references to the journey and the options and the bare pointer to
              // the player, which may be null. All of them must live longer than this run, whose
              // destructor puts the former sink back.
              const bool error = level == LogLevel::Error;
              if (player)
                  player->Observe(error, text);
              if (error && backEnd)
                  journey.NoteError(text);
              // With a back end, lines above the info level are printed. Without one, failed
              // requests are expected, so nothing is printed unless the user asked for verbose
              // output.
              if ((level != LogLevel::Info && backEnd) || options.Verbose)
                  std::cerr << text << '\n';
          })),
          _backEnd(backEnd) {
        // The engine is made in the body, after the sink was set by the first member, so the lines
        // of its own start reach this run's sink too.
        _engine.emplace();
    }
    ~ClientRun() {
        _engine.reset(); // Its last lines still go to this run's sink.
        Log::SetSink(_previous);
    }

    // False, having said why, when the client cannot start.
    bool Start(CommandLine line, int deals, std::uint64_t seed) {
        // Set here for whatever line the caller passes, so that no run opens a window.
        line.Headless = true;
        if (!InstallClient(line))
            return false;
        // Seeded before the back end and the first scene start, so that their draws from this
        // generator begin from the same state for the same seed.
        Random::Seed(seed);
        if (_backEnd) {
            if (!tableplay::StartLocalBackEnd("journey"))
                return false;
            // The hook is in place before the client is launched, so that a table opened by the
            // first scene already gets the deal limit and the longer turns. `deals` is captured by
            // value because the hook is called after this method has returned.
            tableplay::LocalBackEnd()->Rating().TableOpened = [deals](server::GameTable& table) {
                table.SetDealLimit(deals);
                table.SetTurnScale(TurnScale);
            };
        }
        if (!LaunchClient(line))
            return false;
        QDebug::SetSwitches(true, false); // The online link tells the automatic user its commands on the debug log.
        return true;
    }

private:
    Log::Sink _previous;
    bool _backEnd;
    std::optional<Engine> _engine;
};

// The journey and the player are declared before the run and so are destroyed after it, as the
// run's log sink uses both until its engine is gone. The steps share the two balance strings
// below: one check fills them and a later one compares.
int OnlineJourney(const Options& options) {
    journey::Journey journey({.Shots = options.Shots, .Online = true});
    tableplay::TablePlayer player({.Seed = options.Seed, .Online = true});
    ClientRun run(journey, options, &player, true);
    if (!run.Start({}, options.Deals, options.Seed))
        return 1;
    std::string chipsBefore, chipsAtTheGift;
    const std::vector<Step> steps = {
        {.Name = "terms", .Scene = "start", .Shown = {TermsAccept}, .Press = TermsAccept, .Limit = 60},
        {.Name = "main-menu",
         .Scene = MainMenu,
         .Shown = {HomeStart},
         .Check = [&] {
             // A check runs again in each frame until the screen has stood, so the balance kept is
             // the one of the last standing frame, just before the first press.
             chipsBefore = BackEnd("chips");
             return Shows(Chips, "chips");
         },
         .Press = HomeStart},
        {.Name = "select-game", .Scene = MainMenu, .Shown = {RatingTab}, .Press = RatingTab},
        {.Name = "rating-tab", .Scene = MainMenu, .Shown = {RatingFull}, .Press = RatingFull},
        {.Name = "table",
         .Scene = GamePlay,
         .Shown = {TableMenu, LeftAvatar},
         .Check = Dealt,
         .Press = LeftAvatar,
         .Limit = 60},
        // A short press on a seat's avatar: the player's profile.
        {.Name = "seat-profile",
         .Scene = GamePlay,
         .Shown = {ProfileClose},
         .Check = [] {
             // Seat 1 is the one at the left, whose avatar the step before pressed. The name must
             // not be empty, or an empty label would agree with a seat that has no user.
             const PlayerView* seat = Quorvane::Instance->Players.at(1).Get();
             const std::string name = seat && seat->GetUserItem() ? seat->GetUserItem()->Username : "";
             if (!IsOpen(PopupType::UserProfile))
                 return std::string("the profile popup is not open");
             return !name.empty() && TextOf(ProfileName) == name
                        ? std::string()
                        : "the profile shows \"" + TextOf(ProfileName) + "\", not \"" + name + "\"";
         },
         .Press = ProfileClose},
        {.Name = "table-after-the-profile",
         .Scene = GamePlay,
         .Shown = {TableMenu},
         .Check = TableClear,
         .Press = TableMenu},
        {.Name = "in-game-menu", .Scene = GamePlay, .Shown = {MenuStore}, .Press = MenuStore},
        // The chips packs and the video to top up with, without leaving the table.
        {.Name = "in-game-store",
         .Scene = GamePlay,
         .Shown = {StoreVideo, StorePack, StoreBack},
         .Check = [] { return StoreShows(false); },
         .Press = StoreBack},
        {.Name = "in-game-menu-after-the-store",
         .Scene = GamePlay,
         .Shown = {MenuBack},
         .Check = [] { return MenuState() == "open" ? std::string() : "the in-game menu is " + MenuState(); },
         .Press = MenuBack},
        {.Name = "table-after-the-menu",
         .Scene = GamePlay,
         .Shown = {ChatGiftsOpen},
         .Check = TableClear,
         .Press = ChatGiftsOpen},
        // A gift dearer than the user's chips, through the chat's gift picker and its send-gift dialog.
        {.Name = "gift-picker",
         .Scene = GamePlay,
         .Check = [] { return Reached(DearestGiftTab(), "tab of the dearest gift"); },
         .PressFound = DearestGiftTab},
        {.Name = "gift-picker-tab",
         .Scene = GamePlay,
         .Check = [] { return Reached(DearestGiftCell(), "dearest gift"); },
         .PressFound = DearestGiftCell},
        {.Name = "gift-dialog",
         .Scene = GamePlay,
         .Shown = {GiftReceiver, GiftCount, GiftSend},
         .Check = [] {
             const ChatUserGift* dialog = GiftDialog();
             const ProductDescription* gift = DearestGift();
             // Both sides must exist before the codenames are compared; a dialog for another gift
             // would make the price check further on meaningless.
             return dialog && gift && dialog->Product() && dialog->Product()->Codename == gift->Codename
                        ? std::string()
                        : std::string("the dialog is not the dearest gift's");
         },
         .Press = GiftReceiver},
        {.Name = "gift-receiver",
         .Scene = GamePlay,
         .Shown = {GiftCount, GiftSend},
         .Check = [] {
             const ChatUserGift* dialog = GiftDialog();
             // The receiver is compared by the position in the user item, not by the seat's index
             // 1, since that index counts the seats as this client shows them.
             const PlayerView* seat = Quorvane::Instance->Players.at(1).Get();
             return dialog && dialog->Destinations && seat && seat->GetUserItem() &&
                            dialog->Destinations->GetReceiverPosition() == seat->GetUserItem()->Position
                        ? std::string()
                        : std::string("the gift goes to nobody at the left");
         },
         .Press = GiftCount},
        {.Name = "gift-count",
         .Scene = GamePlay,
         .Shown = {GiftSend},
         .Check = [&] {
             // The dialog is looked up anew, and the balance is kept for the step after, which
             // checks that the refused gift cost nothing.
             const ChatUserGift* dialog = GiftDialog();
             const std::string chips = chipsAtTheGift = BackEnd("chips");
             const std::int64_t price =
                 dialog && dialog->Product() ? ChatUserGift::TotalPrice(dialog->Product()->PriceChips, dialog->Count())
                                             : 0;
             // The total has to be greater than the balance, not equal to it: with 1000 chips
             // held, a total of 1000 fails here, as the user could pay it. A missing dialog gives
             // a price of 0 and fails as well, so the step waits for it.
             if (const auto held = ParseInt(chips); !held || price <= *held)
                 return "the gifts cost " + std::to_string(price) + ", the user holds " + chips + " chips";
             return std::string();
         },
         .Press = GiftSend},
        // The back end refuses the gift for its price.
        {.Name = "no-chips",
         .Scene = GamePlay,
         .Shown = {NoChipsBuyMore},
         .Check = [&] {
             if (!IsOpen(PopupType::NoChips))
                 return std::string("the no-chips popup is not open");
             // An open popup is not enough. The back end's balance must still be the one read
             // before Send was pressed.
             return BackEnd("chips") == chipsAtTheGift ? std::string()
                                                       : "the back end took " + chipsAtTheGift + " - " +
                                                             BackEnd("chips") + " chips for a refused gift";
         },
         .Press = NoChipsBuyMore},
        {.Name = "in-game-store-from-no-chips",
         .Scene = GamePlay,
         .Shown = {StoreVideo, StorePack, StoreBack},
         .Check = [] {
             // Two things have to be true after the press: the popup has gone, and the store has
             // come up without the menu's buttons, as it was reached past the menu.
             if (IsOpen(PopupType::NoChips))
                 return std::string("the no-chips popup is still open");
             return StoreShows(true);
         },
         .Press = StoreBack},
        {.Name = "table-to-play",
         .Scene = GamePlay,
         .Shown = {TableMenu},
         .Check = TableClear,
         .Then = [&]() -> std::string {
             // The whole game is played inside this one step, one engine frame for one tick of the
             // automatic user. The step's limit does not apply here: the loop ends when the player
             // reports Done or Failed. An error logged meanwhile is kept by the journey and fails
             // the podium step.
             for (;;) {
                 Engine::Current().Step(1.0 / 60);
                 const tableplay::TablePlayer::Progress progress = player.Tick();
                 if (progress == tableplay::TablePlayer::Progress::Done)
                     return {};
                 if (progress == tableplay::TablePlayer::Progress::Failed)
                     return "the automatic user's game did not end on its podium (above)";
             }
         }},
        {.Name = "podium", .Scene = GamePlay, .Shown = {PodiumMenu, PodiumNewGame}, .Press = PodiumMenu},
        {.Name = "main-menu-after-the-game",
         .Scene = MainMenu,
         .Shown = {HomeStart},
         .Check = [&] {
             // Compared with the balance of the first main menu. The screen stands only when the
             // game has moved the chips and the menu shows the new chips and the rating that the
             // back end holds.
             if (BackEnd("chips") == chipsBefore)
                 return "the game changed no chips: " + chipsBefore;
             std::string why = Shows(Chips, "chips");
             return why.empty() ? Shows(Rating, "rating") : why;
         }},
    };
    return journey.Run(steps) ? 0 : 1;
}

// Three clients run one after the other, each in its own block, so that one has ended and given
// the log sink back before the next begins. They share one journey, so the pictures are numbered
// on: the first client takes 01 and 02, and the second begins at 03.
int OfflineJourney(const Options& options, const fs::path& data) {
    journey::Journey journey({.Shots = options.Shots, .Online = true});
    std::optional<ProxyServer> stopped;
    std::string name;
    {
        // Signed in once, so that the device has a profile.
        ClientRun run(journey, options, nullptr, true);
        // No game is played in this run, so the deal limit stays at 0.
        if (!run.Start({}, 0, options.Seed))
            return 1;
        // The port is copied while the back end still runs, as it can no longer be asked once this
        // block has ended.
        stopped = ProxyServer{.name = "local", .scheme = "http://", .host = "127.0.0.1",
                              .port = tableplay::LocalBackEnd()->Ports().at(0), .isDefault = true};
        const std::vector<Step> steps = {
            {.Name = "terms", .Scene = "start", .Shown = {TermsAccept}, .Press = TermsAccept, .Limit = 60},
            {.Name = "main-menu", .Scene = MainMenu, .Shown = {HomeStart}, .Check = [&] {
                 // Kept outside the block, because the next client must show the same name with no
                 // back end to ask.
                 name = TextOf(Name);
                 return name.empty() ? "the menu shows no name" : std::string();
             }},
        };
        if (!journey.Run(steps))
            return 1;
    } // The client ends, and its back end with it.

    // With no transfers left to wait for, the extra frames without time are dropped.
    journey.SetOnline(false);
    {
        // No automatic user and no back end: the sink then leaves error lines out of the journey,
        // and a failed request does not fail a step.
        ClientRun run(journey, options, nullptr, false);
        CommandLine line;
        line.Server = stopped; // Where the back end was: nothing answers there now.
        if (!run.Start(line, 0, options.Seed))
            return 1;
        // The name must equal the one of the first run. No back end answers now, so it has to come
        // from what the device kept. The first screen gets a longer limit than the default 30
        // seconds.
        const std::vector<Step> steps = {
            {.Name = "main-menu-offline",
             .Scene = MainMenu,
             .Shown = {HomeStart},
             .Check = [&] { return TextOf(Name) == name ? std::string() : "the menu shows \"" + TextOf(Name) + "\""; },
             .Press = HomeStart,
             .Limit = 60},
            {.Name = "select-game-offline", .Scene = MainMenu, .Shown = {SingleTab}, .Press = SingleTab},
            {.Name = "single-player-tab", .Scene = MainMenu, .Shown = {SingleNew}, .Press = SingleNew},
            {.Name = "single-player-setup", .Scene = MainMenu, .Shown = {SingleStart}, .Press = SingleStart},
            {.Name = "offline-table", .Scene = GamePlay, .Shown = {TableMenu}, .Check = Dealt, .Press = TableMenu},
            {.Name = "in-game-menu", .Scene = GamePlay, .Shown = {MenuLeave}, .Press = MenuLeave},
            {.Name = "main-menu-after-leaving", .Scene = MainMenu, .Shown = {HomeStart}},
        };
        if (!journey.Run(steps))
            return 1;
    }
    {
        // A new user who started straight into an offline game has no profile to sign in with.
        setenv("QUORVANE_DATA_DIR", (data / "no-profile").c_str(), 1);
        // The data folder was changed before this client is made, so it does not start from the
        // earlier client's profile. The new folder lies inside the temporary one and is removed
        // with it.
        ClientRun run(journey, options, nullptr, false);
        CommandLine line;
        line.Server = stopped;
        // Starts at the table itself, so the start scene with its terms and the main menu are not
        // passed on the way in.
        line.Scene = GamePlay;
        line.SinglePlayer = "new";
        if (!run.Start(line, 0, options.Seed))
            return 1;
        const std::vector<Step> steps = {
            {.Name = "offline-table-without-profile", .Scene = GamePlay, .Shown = {TableMenu}, .Check = Dealt,
             .Press = TableMenu},
            {.Name = "in-game-menu-without-profile", .Scene = GamePlay, .Shown = {MenuLeave}, .Press = MenuLeave},
            {.Name = "single-player-setup-without-profile",
             .Scene = MainMenu,
             .Shown = {SingleStart},
             .Check = [] {
                 // The home screen belongs to the same scene as the setup, so the scene's name
                 // cannot tell where Leave has led. The setup's Start must be pressable and the
                 // home screen's Start inactive.
                 const GameObject* home = journey::FindControl(HomeStart);
                 return home && home->ActiveInHierarchy() ? "the home screen shows" : std::string();
             }},
        };
        if (!journey.Run(steps))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h")
            return Usage(std::cout, 0);
        // These two take no value, so they are dealt with before the next argument is read as one.
        // In "--offline --seed 3" the flag uses one argument and the seed two.
        if (option == "--offline" || option == "--verbose") {
            (option == "--offline" ? options.Offline : options.Verbose) = true;
            continue;
        }
        if (i + 1 >= arguments.size())
            return Usage(std::cerr, 2);
        const std::string& value = arguments[++i];
        // Read for any option that has a value; the one with a folder does not look at it. Zero is
        // allowed for both numbers, and for the deals it means a whole game.
        const auto number = ParseInt(value);
        if (option == "--seed" && number && *number >= 0) {
            options.Seed = static_cast<std::uint64_t>(*number);
        } else if (option == "--deals" && number && *number >= 0) {
            options.Deals = *number;
        } else if (option == "--shots") {
            std::error_code error;
            // Made at once, so that a folder that cannot be written to its place ends the program
            // before a client starts. The error code keeps the call from throwing, and an existing
            // folder is no error.
            fs::create_directories(value, error);
            if (error) {
                std::cerr << "journey: cannot make \"" << value << "\": " << error.message() << '\n';
                return 1;
            }
            options.Shots = value;
        } else {
            return Usage(std::cerr, 2);
        }
    }

    // A new user's data folder, whatever this machine's user holds.
    std::string temp = (fs::temp_directory_path() / "quorvane-journey-XXXXXX").string();
    // The six X at the end are replaced in the string's own buffer, so from here on `temp` holds
    // the name of the folder that was made.
    if (!mkdtemp(temp.data())) {
        std::cerr << "journey: cannot make a data folder\n";
        return 1;
    }
    // Set before the first client is made, and in place of any value from outside, so that the run
    // does not touch the user's own data.
    setenv("QUORVANE_DATA_DIR", temp.c_str(), 1);
    // Both journeys return after their clients have been destroyed, so nothing in this process
    // uses the folder when it is removed below.
    const int result = options.Offline ? OfflineJourney(options, temp) : OnlineJourney(options);
    std::error_code error;
    // Removed after a failed journey too. A folder that cannot be removed changes nothing in the
    // exit code, which speaks of the journey alone.
    fs::remove_all(temp, error);
    if (result == 0)
        std::cout << "journey: passed\n";
    return result;
}
