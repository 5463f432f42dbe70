/*
 * Runs the screen where a user sets up a free room and creates it. The switches change one shared
 * set of rules and redraw the labels, the PIN pad writes its code into the password field, and the
 * dropdown holds the stake. Prepare gathers these values, sends them with the user's current deck,
 * table and card back, and on success gives the new room to RoomView before moving to the waiting
 * screen. One request runs at a time.
 */
#include "menu/rooms/RoomPrepare.h"

#include "accounts/services/AnalyticsManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/selection/dropdown/GameDropdown.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/rooms/RoomPopupArgs.h"
#include "menu/rooms/RoomView.h"
#include "platform/scene/MethodTable.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cctype>

namespace qv {

using namespace platform;

namespace {

void Show(PopupType type) {
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(type);
}

bool Blank(const std::string& text) {
    // True for an empty string as well, since all_of finds no character that fails.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void RoomPrepare::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("SwitchGoldenRounds", &RoomPrepare::SwitchGoldenRounds);
    methods.Add("SwitchAceMarriage", &RoomPrepare::SwitchAceMarriage);
    methods.Add("SwitchAutoFall555", &RoomPrepare::SwitchAutoFall555);
    methods.Add("SwitchBidsStep5", &RoomPrepare::SwitchBidsStep5);
    methods.Add("SwitchWin1001", &RoomPrepare::SwitchWin1001);
    methods.Add("ShowMakePass", &RoomPrepare::ShowMakePass);
    methods.Add("ShowBidDropdown", &RoomPrepare::ShowBidDropdown);
    methods.Add("Prepare", &RoomPrepare::Prepare);
}

std::string RoomPrepare::RoomNameToSend(const std::string& typed, const std::string& ownName) {
    // A name of nothing but spaces falls back to the user's own: typed "   " with own name "Ann"
    // gives "Ann". A name with at least one other character is kept as typed, with its outer
    // spaces.
    const std::string& name = Blank(typed) ? ownName : typed;
    // The length limit applies to the fallback name too.
    return utf8::Substring(name, 0, MaxNameLength);
}

void RoomPrepare::OnEnable() {
    // Runs each time the screen is enabled, so a name typed earlier gives way to the username,
    // while the rules chosen before are kept.
    if (RoomName)
        RoomName->SetText(Managers::Instance()->Preferences()->GetUserRating().Username());
    UpdateScreen();
}

void RoomPrepare::UpdateScreen() {
    Labels.Draw(_gameRules, GoldenColor, WhiteColor);
}

void RoomPrepare::SwitchGoldenRounds() {
    // GoldenRound is a number, not a flag like the other rules, so it is flipped by remainder: 0
    // becomes 1, and 1 becomes (1 + 1) % 2 = 0.
    _gameRules.GoldenRound = (_gameRules.GoldenRound + 1) % 2;
    UpdateScreen();
}

void RoomPrepare::SwitchAceMarriage() {
    _gameRules.AceMarriage = !_gameRules.AceMarriage;
    UpdateScreen();
}

void RoomPrepare::SwitchAutoFall555() {
    _gameRules.AutoFall555 = !_gameRules.AutoFall555;
    UpdateScreen();
}

void RoomPrepare::SwitchBidsStep5() {
    _gameRules.BidsStep5 = !_gameRules.BidsStep5;
    UpdateScreen();
}

void RoomPrepare::SwitchWin1001() {
    _gameRules.Win1001 = !_gameRules.Win1001;
    UpdateScreen();
}

void RoomPrepare::ShowMakePass() {
    if (!PopupController::Instance)
        return;
    auto args = std::make_shared<RoomPassArgs>();
    args->Type = 0;
    args->SourceRect = RoomPassRect;
    // The pad may call back after this screen is gone, so the Ref is tested before the field is
    // touched.
    args->Callback = [self = Ref<RoomPrepare>(this)](const std::string& pass) {
        if (self && self->RoomPassword)
            self->RoomPassword->SetText(pass);
    };
    // The pad opens from the password field's rectangle when the scene has one, and without a
    // source otherwise.
    if (RoomPassRect)
        PopupController::Instance->ShowPopup(PopupType::NewRoomPass, args, *RoomPassRect);
    else
        PopupController::Instance->ShowPopup(PopupType::NewRoomPass, args);
}

void RoomPrepare::ShowBidDropdown() {
    // The user's chips go to the dropdown on every opening, so it works with the current amount.
    if (BidDropdown)
        BidDropdown->ShowItems(Managers::Instance()->Preferences()->GetUserRating().Chips());
}

void RoomPrepare::Prepare() {
    // Presses made while a request is running are ignored, so a double press does not create two
    // rooms.
    if (_isBusy)
        return;
    _isBusy = true;
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    // Name, bet and passcode are read once and captured by value. The reply then hands RoomView
    // the values that were sent, even if the fields have been edited since.
    const std::string name =
        RoomNameToSend(RoomName ? RoomName->GetText() : std::string(), preferences.GetUserRating().Username());
    // Without a dropdown the stake is 0.
    const int bet = BidDropdown ? BidDropdown->Value : 0;
    const std::string passcode = RoomPassword ? RoomPassword->GetText() : std::string();
    Managers::Instance()->Http()->CreateCustomRoom(
        name, bet, _gameRules, passcode, preferences.CurrentDeck(), preferences.CurrentTable(),
        preferences.CurrentCardBack(),
        [self = Ref<RoomPrepare>(this), name, bet, passcode](const HttpResponseResult& result,
                                                              const std::optional<JoinGameResult>& reply) {
            if (!self)
                return;
            // Cleared before the outcome is examined, so the user can try again after a refusal.
            self->_isBusy = false;
            // A success without a body counts as a failure, because the room's id is taken from
            // the reply.
            if (!result.Success || !reply) {
                // A code without a case of its own shows no popup; the screen simply becomes
                // usable again.
                switch (result.Error.Code) {
                case 3: Show(PopupType::NoChips); break;
                case 4: Show(PopupType::NoProfile); break;
                case 5: Show(PopupType::ToManyGames); break;
                case 10: Show(PopupType::ServerMaintenance); break;
                default: break;
                }
                return;
            }
            if (AnalyticsManager* analytics = Managers::Instance()->Analytics())
                analytics->SendCreateTableEvent();
            // RoomView gets the room before the animation leads to the waiting screen.
            if (RoomView::Instance)
                RoomView::Instance->SetRoomId(name, passcode, bet, reply->RoomId, self->_gameRules);
            if (self->MenuAnimator)
                self->MenuAnimator->RoomsCreateToRoomsWaiting();
        });
}

} // namespace qv
