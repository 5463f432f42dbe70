/*
 * Declares a screen whose steps are animation clips, with the widgets it fills and the screens it
 * leads to. One class serves the loading screen and the promotion screens, so an instance uses the
 * fields that its own role needs, and the code tests a reference before using it. A `SetInfo`
 * method should run before the screen is shown, since showing fills nothing.
 */
#pragma once

#include "core/records/profile/PromoParams.h"
#include "engine/model/GameCommand.h"
#include "gameend/views/PromoSeriesView.h"
#include "platform/animation/Animation.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace qv {

// The class is held through a `Ref` here, so its full header is needed just where `ShowPodium`
// calls it.
class PodiumTotal;

// The clip-driven form of the end-of-game loading and promotion screens. The clips' events call the steps between
// them: `ShowPodium`, `ShowPromoStartImmediately`, `ShowPromoWinImmediately`, `ShowPromoLoseImmediately` and
// `Continue`.
class PodiumPromoWin : public platform::Component {
public:
    platform::Ref<platform::Animation> Animation;
    // Names of clips of `Animation`.
    std::string ShowClip;
    std::string ShowImmediatelyClip;
    std::string HideClip;
    // The three clips below belong to the loading screen, one for each promotion screen it can
    // give way to.
    std::string HideToPromoStartClip;
    std::string HideToPromoWinClip;
    std::string HideToPromoLoseClip;
    platform::Ref<PodiumTotal> Podium;
    // Other instances of this same class, opened by events in this one's exit clips.
    platform::Ref<PodiumPromoWin> PromoStart;
    platform::Ref<PodiumPromoWin> PromoWin;
    platform::Ref<PodiumPromoWin> PromoLose;
    platform::Ref<platform::Text> Congratulations;
    platform::Ref<platform::Image> LeagueMark;
    platform::Ref<platform::Text> LeagueName;
    platform::Ref<platform::Text> DivisionLabel;
    // Filled by `SetInfoLose`; the start screen switches the two view objects below instead.
    platform::Ref<qv::PromoSeriesView> PromoView;
    platform::SpriteAtlasPtr LeaguesAtlas;
    platform::Ref<platform::Image> VictoryImage;
    platform::Ref<platform::GameObject> PromoViewLeague;
    platform::Ref<platform::GameObject> PromoViewDivision;
    // Set by either way of opening, and not cleared by this class.
    bool Showed = false;

    void SetInfoLoading(int place);
    void SetInfoStart(int mainPosition, const GameCommand& podium);
    void SetInfoWin(int mainPosition, const GameCommand& podium);
    // Takes the series by value because it adds the lost game before showing it.
    void SetInfoLose(const UserItem& user, PromoParams promoDTO);

    void Show();
    void ShowImmediately();
    void Continue();
    void HideLoadingToPromoStart();
    void HideLoadingToPromoWin();
    void HideLoadingToPromoLose();
    void ShowPromoStartImmediately();
    void ShowPromoWinImmediately();
    void ShowPromoLoseImmediately();
    void ShowPodium();

    // "Quorvane/Localized Sprites/win_" or "def_" and the current language's name.
    static std::string ResultPicture(bool won);

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void PlayClip(const std::string& clip);
    void SetVictoryImage(bool won);
    void FillLeagueBlock(const UserRating& after);
};

} // namespace qv
