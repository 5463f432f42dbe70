/*
 * Drives the loading and promotion screens through named animation clips. The `SetInfo` methods
 * fill the widgets, and the show, hide and `Continue` methods each start a clip. The next screen
 * is not opened by the hiding methods themselves: an event in the clip calls one of the methods
 * registered in `DeclareMethods`, and that opens the podium or a promotion screen. `Showed` is
 * shared by both ways of opening, so a screen opens once.
 */
#include "gameend/podium/PodiumPromoWin.h"

#include "core/art/GameArt.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "gameend/podium/PodiumTexts.h"
#include "gameend/podium/PodiumTotal.h"
#include "gameend/views/OptionalViews.h"
#include "platform/base/Log.h"
#include "platform/sprites/SpriteLibrary.h"
#include "table/TableText.h"
#include "table/views/HidePopups.h"

namespace qv {

using namespace platform;

namespace {

using gameend::SetActive;
using gameend::SetText;

constexpr const char* Who = "PodiumPromoWin";

// The player's chosen language comes first; the localization service's current one serves when the
// managers or preferences do not exist yet.
std::string LanguageName() {
    if (Managers* managers = Managers::Instance())
        if (UserPreferenceManager* preferences = managers->Preferences())
            return std::string(EnumName(preferences->CurrentLanguage()));
    return Service<Localization>().CurrentLanguage();
}

} // namespace

// Clip events find these methods by their text, so a name here must stay equal to the one in the
// clips even if the C++ method is renamed.
void PodiumPromoWin::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("ShowPodium", &PodiumPromoWin::ShowPodium);
    methods.Add("ShowPromoStartImmediately", &PodiumPromoWin::ShowPromoStartImmediately);
    methods.Add("ShowPromoWinImmediately", &PodiumPromoWin::ShowPromoWinImmediately);
    methods.Add("ShowPromoLoseImmediately", &PodiumPromoWin::ShowPromoLoseImmediately);
    methods.Add("Continue", &PodiumPromoWin::Continue);
}

std::string PodiumPromoWin::ResultPicture(bool won) {
    // The language name completes the sprite's name, so each language needs its own `win_` and
    // `def_` pictures in the atlas.
    return std::string(won ? "Quorvane/Localized Sprites/win_" : "Quorvane/Localized Sprites/def_") + LanguageName();
}

void PodiumPromoWin::SetVictoryImage(bool won) {
    if (!VictoryImage)
        return;
    const SpriteAtlasPtr pictures = Service<SpriteLibrary>().GetAtlas(GameArt::Pictures);
    if (!pictures)
        return;
    VictoryImage->SetSprite(pictures->GetSprite(ResultPicture(won)));
    // The size is taken after the sprite is set, since the win and defeat pictures may differ in
    // size.
    VictoryImage->SetNativeSize();
}

// Whatever clip is running is stopped before the new one starts. With no `Animation` nothing
// plays, so no clip event comes to open the next screen.
void PodiumPromoWin::PlayClip(const std::string& clip) {
    if (!Animation)
        return;
    Animation->Stop();
    Animation->Play(clip);
}

void PodiumPromoWin::SetInfoLoading(int place) {
    SetVictoryImage(place == 1);
    SetText(Congratulations, Translate("GamePlay/Podium/PlaceDescription/" + std::to_string(place)));
}

void PodiumPromoWin::SetInfoStart(int mainPosition, const GameCommand& podium) {
    // An empty optional does not equal 1, so a record without the seat's place shows the defeat
    // picture.
    SetVictoryImage(podium::PlaceOf(podium, mainPosition, Who) == 1);
    const UserRating* after = podium::Find(podium.UpdatedUsers, mainPosition, Who, "updated user");
    if (!after)
        return;
    const PromoParams& promo = after->PromoDTO;
    const bool league = promo.PromoType != 0;
    // Exactly one of the two series views is left active, chosen by whether `PromoType` is
    // nonzero.
    SetActive(PromoViewLeague, league);
    SetActive(PromoViewDivision, !league);
    SetText(Congratulations,
            FormatTerm(league ? "GamePlay/Podium/PromoStartLeagueMutable" : "GamePlay/Podium/PromoStartDivisionMutable",
                       after->Username(), promo.PromoWinCount, promo.PromoSize));
}

void PodiumPromoWin::FillLeagueBlock(const UserRating& after) {
    podium::ShowLeagueMark(LeagueMark, LeaguesAtlas, after.League);
    SetText(LeagueName, Translate(podium::LeagueTerm(after.League)));
    SetText(DivisionLabel, Translate("GamePlay/Podium/DivisionLabel", after.Division + 1));
}

void PodiumPromoWin::SetInfoWin(int mainPosition, const GameCommand& podium) {
    // The win picture is set before the lookups, so it shows even when a rating record is missing.
    SetVictoryImage(true);
    const UserRating* before = podium::Find(podium.Users, mainPosition, Who, "user");
    const UserRating* after = podium::Find(podium.UpdatedUsers, mainPosition, Who, "updated user");
    if (!before || !after)
        return;
    if (after->League != before->League) {
        SetText(Congratulations, FormatTerm("GamePlay/Podium/PromoCongratulations", after->Username()));
        FillLeagueBlock(*after);
    }
    // Both changed: the division's text stays.
    if (after->Division != before->Division) {
        SetText(Congratulations, FormatTerm("GamePlay/Podium/PromoCongratulationsDivision", before->Username()));
        // Both branches fill the block from `after`, so when league and division both change the
        // second fill repeats the first with the same values.
        FillLeagueBlock(*after);
    }
}

void PodiumPromoWin::SetInfoLose(const UserItem& user, PromoParams promoDTO) {
    SetVictoryImage(false);
    SetText(Congratulations, FormatTerm("GamePlay/Podium/PromoLose", user.Username));
    // `promoDTO` came by value, so the added loss shows in this view and does not reach the
    // caller's record.
    promoDTO.AddLoose();
    if (PromoView)
        PromoView->Set(promoDTO, QLeague::bronze, 1);
}

void PodiumPromoWin::Show() {
    if (Showed)
        return;
    // Set before the clip starts, so an event or call that arrives while it plays cannot start the
    // opening again.
    Showed = true;
    if (HidePopups::Instance)
        HidePopups::Instance->HideImmediatelyWithBlurForPodium();
    PlayClip(ShowClip);
}

void PodiumPromoWin::ShowImmediately() {
    if (Showed)
        return;
    Showed = true;
    PlayClip(ShowImmediatelyClip);
}

void PodiumPromoWin::Continue() {
    PlayClip(HideClip);
}

// This and the two methods below play just the loading screen's exit; the promotion screen opens
// when the clip's event calls the matching `Immediately` method.
void PodiumPromoWin::HideLoadingToPromoStart() {
    PlayClip(HideToPromoStartClip);
}

void PodiumPromoWin::HideLoadingToPromoWin() {
    PlayClip(HideToPromoWinClip);
}

void PodiumPromoWin::HideLoadingToPromoLose() {
    PlayClip(HideToPromoLoseClip);
}

void PodiumPromoWin::ShowPromoStartImmediately() {
    if (PromoStart)
        PromoStart->ShowImmediately();
}

void PodiumPromoWin::ShowPromoWinImmediately() {
    if (PromoWin)
        PromoWin->ShowImmediately();
}

void PodiumPromoWin::ShowPromoLoseImmediately() {
    if (PromoLose)
        PromoLose->ShowImmediately();
}

void PodiumPromoWin::ShowPodium() {
    if (Podium)
        Podium->ShowAfterLoading();
}

} // namespace qv
