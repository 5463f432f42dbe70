/*
 * Takes the player from a button press to a rating game in two stages: local checks that can stop
 * the request, then a join request whose reply decides where to go. The reply either hands a room
 * to the waiting screen and moves the menu there, or starts a running game at once. Failures end
 * the attempt, and some of them open a popup.
 */
#include "menu/selectgame/RatingGameStart.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/navigation/MenuAnimator.h"
#include "menu/waiting/AutoRoomPrepare.h"
#include "platform/scene/MethodTable.h"

namespace qv {

using namespace platform;

namespace {

// With no controller present this does nothing, so callers needn't test for one.
void Show(PopupType type) {
    if (PopupController::Instance)
        PopupController::Instance->ShowPopup(type);
}

} // namespace

void RatingGameStart::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("PrepareRegularGame", &RatingGameStart::PrepareRegularGame);
    methods.Add("PrepareShortGame", &RatingGameStart::PrepareShortGame);
}

// The order decides which popup the user gets: with neither session nor authorization, only the
// session popup opens. The rating check comes last and its answer is returned directly.
bool RatingGameStart::IsNewGameAlowed() const {
    Managers& managers = *Managers::Instance();
    if (!managers.Preferences()->HasSession()) {
        Show(PopupType::NoSession);
        return false;
    }
    if (!managers.Auth()->IsAuthorized()) {
        Show(PopupType::NoConnection);
        return false;
    }
    return managers.Preferences()->HasUserRating();
}

void RatingGameStart::PrepareRatingGame(bool isShort) {
    if (!IsNewGameAlowed())
        return;
    // The request carries the game kind as a number, 1 for short and 0 for regular. The answer
    // comes through a callback, so the reference to this component is tested before use.
    Managers::Instance()->Http()->JoinRatingGame(
        isShort ? 1 : 0, [self = Ref<RatingGameStart>(this)](const HttpResponseResult& result,
                                                             const std::optional<JoinGameResult>& reply) {
            if (!self)
                return;
            // Success without a parsed reply counts as failure too. Only codes 3 and 10 open a
            // popup; other codes end the attempt quietly.
            if (!result.Success || !reply) {
                const int code = result.Error.Code;
                if (code == 3)
                    Show(PopupType::NoChips);
                else if (code == 10)
                    Show(PopupType::ServerMaintenance);
                return;
            }
            QDebug::Log("joinResult: " + reply->ToString());
            AutoRoomPrepare* screen = AutoRoomPrepare::Instance.Get();
            // The waiting screen gets its room and players before the menu moves to it. A server
            // name other than these two is only logged.
            if (reply->Server == "auto_room") {
                if (screen)
                    screen->SetRoomId(reply->RoomId, reply->Players);
                if (self->MenuAnimator)
                    self->MenuAnimator->SelectGameToPrepareGame();
            } else if (reply->Server == "gameplay") {
                if (screen)
                    screen->StartGame(reply->RoomId);
            }
        });
}

} // namespace qv
