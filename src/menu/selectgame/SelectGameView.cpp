/*
 * Opens the screen in a locked state, with the rating buttons off and the resume button hidden,
 * and lets the reply about current games decide which of them to offer. The online counters come
 * from a separate request, so either reply can arrive first or fail without affecting the other.
 * Each callback holds a Ref to the view and gives up if the view is gone.
 */
#include "menu/selectgame/SelectGameView.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "menu/selectgame/RecoverGameButton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"

#include <string>

namespace qv {

using namespace platform;

namespace {

// Lets a screen leave out any of the counters: an unset label is skipped.
void Write(const Ref<Text>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

void SelectGameView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // Makes OnOpened callable through the method table under this name.
    methods.Add("OnOpened", &SelectGameView::OnOpened);
}

// Needs both a stored session and a completed authorization; one without the other counts as
// signed out.
bool SelectGameView::SignedIn() {
    Managers& managers = *Managers::Instance();
    return managers.Preferences()->HasSession() && managers.Auth()->IsAuthorized();
}

void SelectGameView::Start() {
    if (SignedIn())
        OnOpened();
}

void SelectGameView::SetRatingButtons(bool interactable) {
    for (const Ref<Button>& button : {RegularGame, ShortGame})
        if (button)
            button->SetInteractable(interactable);
}

void SelectGameView::OnOpened() {
    UpdateCurrentGames();
    UpdateCurrentOnline();
    // A failed games reply changes nothing, so this lock then lasts until a later successful one.
    SetRatingButtons(false);
    if (RatingGameRecover)
        RatingGameRecover->GetGameObject().SetActive(false);
}

void SelectGameView::UpdateCurrentGames() {
    if (!SignedIn())
        return;
    Managers::Instance()->Http()->GetCurrentGames(
        [self = Ref<SelectGameView>(this)](const HttpResponseResult& result,
                                           const std::optional<CurrentGamesDTO>& games) {
            if (!self || !result.Success || !games)
                return;
            // An empty id means no game is running. With "" the rating buttons unlock and the
            // resume button gets nullopt; with "g7" they stay locked and the resume button gets
            // "g7".
            const std::optional<std::string> game =
                games->RatingGameId.empty() ? std::nullopt : std::optional(games->RatingGameId);
            self->SetRatingButtons(!game);
            if (self->RatingGameRecover)
                self->RatingGameRecover->SetCurrentGame(game);
        });
}

void SelectGameView::UpdateCurrentOnline() {
    QDebug::Log("SelectGameView UpdateCurrentOnline");
    // Unlike the games request, this one is sent without checking SignedIn.
    Managers::Instance()->Http()->GetCurrentOnline(
        [self = Ref<SelectGameView>(this)](const HttpResponseResult& result,
                                           const std::optional<CurrentOnlineDTO>& online) {
            if (!self || !result.Success || !online)
                return;
            Write(self->RatingGamesOnline, std::to_string(online->RatingGamesCount));
            Write(self->RoomsOnline, std::to_string(online->CustomGamesCount));
            Write(self->RatingChipsBet, std::to_string(online->RatingGameChipsBet));
            Write(self->RatingShortChipsBet, std::to_string(online->RatingGameShortChipsBet));
            Write(self->RatingValue, std::to_string(online->RatingGameRating) + "%");
            Write(self->RatingShortValue, std::to_string(online->RatingGameShortRating) + "%");
        });
}

} // namespace qv
