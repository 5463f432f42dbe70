/*
 * Fills the end-of-game screens from the finished game's `GameCommand` and moves from one screen
 * to the next. The `SetGameDone` methods write texts and marks from the local seat's place and
 * rating records, passing over widgets that are unset. Opening and leaving are handed to
 * `Animations`: a `To` method gives it an action, which shows the podium or a promotion screen
 * part-way through the leaving motion. `Showed` lets a screen open once, by whichever of its two
 * openings comes first.
 */
#include "gameend/podium/GameDonePrepare.h"

#include "gameend/podium/PodiumTexts.h"
#include "gameend/podium/PodiumTotal.h"
#include "platform/base/Log.h"
#include "table/views/HidePopups.h"

namespace qv {

using namespace platform;

// With no place in the record the title falls back to the text for place 0, and the false result
// tells the caller not to use the place.
bool GameDonePrepare::SetTitle(const GameCommand& podium) {
    const std::optional<int> place = podium::PlaceOf(podium, podium.Position, "GameDonePrepare");
    if (ResultTitle)
        ResultTitle->SetText(podium::ResultTitleText(place.value_or(0)));
    return place.has_value();
}

void GameDonePrepare::SetGameDonePrepare(const GameCommand& podium) {
    if (!SetTitle(podium))
        return;
    // The same lookup has just succeeded in `SetTitle`, so the optional holds a value here; place
    // 2 gives a key that ends in `PlaceDescription/2`.
    const int place = *podium::PlaceOf(podium, podium.Position, {});
    if (Congratulations)
        Congratulations->SetText(Translate("GamePlay/Podium/PlaceDescription/" + std::to_string(place)));
}

void GameDonePrepare::SetGameDonePromoStart(const GameCommand& podium) {
    SetTitle(podium);
    const UserRating* after = podium::Find(podium.UpdatedUsers, podium.Position, "GameDonePrepare", "updated user");
    if (!after)
        return;
    const PromoParams& promo = after->PromoDTO;
    if (PromoSeriesView)
        PromoSeriesView->Set(promo, after->League, after->Division);
    if (Congratulations)
        Congratulations->SetText(FormatTerm(promo.PromoType != 0 ? "GamePlay/Podium/PromoStartLeagueMutable"
                                                                 : "GamePlay/Podium/PromoStartDivisionMutable",
                                            after->Username(), promo.PromoWinCount, promo.PromoSize));
}

void GameDonePrepare::SetGameDonePromoWin(const GameCommand& podium) {
    SetTitle(podium);
    const UserRating* before = podium::Find(podium.Users, podium.Position, "GameDonePrepare", "user");
    const UserRating* after = podium::Find(podium.UpdatedUsers, podium.Position, "GameDonePrepare", "updated user");
    if (!before || !after)
        return;
    // The league is compared first, so a player who changes both league and division gets the
    // league text.
    if (after->League != before->League) {
        if (Congratulations)
            Congratulations->SetText(FormatTerm("GamePlay/Podium/PromoCongratulations", after->Username()));
    } else if (after->Division != before->Division) {
        if (Congratulations)
            Congratulations->SetText(FormatTerm("GamePlay/Podium/PromoCongratulationsDivision", before->Username()));
    } else {
        // With neither changed, the mark and both names keep what they had.
        return;
    }
    podium::ShowLeagueMark(LeagueMark, LeaguesAtlas, after->League);
    if (LeagueName)
        LeagueName->SetText(Translate(podium::LeagueTerm(after->League)));
    // Divisions count from 0 in the record and from 1 on screen, so 0 shows as 1.
    if (DivisionName)
        DivisionName->SetText(Translate("GamePlay/Podium/DivisionLabel", after->Division + 1));
}

void GameDonePrepare::SetGameDonePromoLose(const GameCommand& podium) {
    SetTitle(podium);
    const UserRating* after = podium::Find(podium.UpdatedUsers, podium.Position, "GameDonePrepare", "updated user");
    if (!after)
        return;
    if (Congratulations)
        Congratulations->SetText(FormatTerm("GamePlay/Podium/PromoLose", after->Username()));
    // The loss is added to a copy, so the record itself stays as it came.
    PromoParams promo = after->PromoDTO;
    promo.AddLoose();
    if (PromoSeriesView)
        PromoSeriesView->Set(promo, QLeague::bronze, 1);
}

void GameDonePrepare::ShowPrepare() {
    if (Showed)
        return;
    Log::Info("ShowPrepare " + GetGameObject().Name());
    Showed = true;
    if (HidePopups::Instance)
        HidePopups::Instance->HideImmediatelyWithBlurForPodium();
    Animations->ShowPrepare();
}

void GameDonePrepare::ShowImmediately() {
    if (Showed)
        return;
    Log::Info("ShowImmediately " + GetGameObject().Name());
    Showed = true;
    Animations->ShowImmediately();
}

void GameDonePrepare::ToPodium() {
    Log::Info("ToPodium " + GetGameObject().Name());
    // The action holds the reference by value and tests it when it runs, about half a second into
    // the leaving motion.
    Animations->ShowPodium([podium = Podium] {
        if (podium)
            podium->ShowAfterLoading();
    });
}

namespace {

// The screen is tested when the action runs, so an unset promotion screen leaves nothing to open
// and the leaving motion still plays.
GameDonePrepareAnimations::Action ShowAtOnce(Ref<GameDonePrepare> screen) {
    return [screen] {
        if (screen)
            screen->ShowImmediately();
    };
}

} // namespace

void GameDonePrepare::ToPromoStart() {
    Log::Info("ToPromoStart " + GetGameObject().Name());
    Animations->ToPromoStart(ShowAtOnce(GameDonePromoStart));
}

void GameDonePrepare::ToPromoWin() {
    Log::Info("ToPromoWin " + GetGameObject().Name());
    Animations->ToPromoWin(ShowAtOnce(GameDonePromoWin));
}

void GameDonePrepare::ToPromoLose() {
    Log::Info("ToPromoLose " + GetGameObject().Name());
    Animations->ToPromoLose(ShowAtOnce(GameDonePromoLose));
}

} // namespace qv
