#pragma once

#include "gameend/podium/GameDonePrepareAnimations.h"
#include "gameend/views/PromoSeriesView.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "table/services/TableGameDoneScreen.h"

namespace qv {

class PodiumTotal;

// One of the four screens between the end of an online game and the podium: the loading screen with the title and
// the place, and the series-started, promotion and series-lost screens.
class GameDonePrepare : public TableGameDoneScreen {
public:
    platform::Ref<PodiumTotal> Podium;
    platform::Ref<GameDonePrepare> GameDonePromoStart;
    platform::Ref<GameDonePrepare> GameDonePromoWin;
    platform::Ref<GameDonePrepare> GameDonePromoLose;
    platform::Ref<platform::Text> ResultTitle;
    platform::Ref<platform::Text> Congratulations;
    platform::Ref<qv::PromoSeriesView> PromoSeriesView;
    platform::Ref<platform::Image> LeagueMark;
    platform::Ref<platform::Text> LeagueName;
    platform::Ref<platform::Text> DivisionName;
    platform::SpriteAtlasPtr LeaguesAtlas;
    platform::Ref<GameDonePrepareAnimations> Animations;

    void SetGameDonePrepare(const GameCommand& podium) override;
    void SetGameDonePromoStart(const GameCommand& podium) override;
    void SetGameDonePromoWin(const GameCommand& podium) override;
    void SetGameDonePromoLose(const GameCommand& podium) override;

    void ShowPrepare() override;
    void ShowImmediately();

    void ToPodium() override;
    void ToPromoStart() override;
    void ToPromoWin() override;
    void ToPromoLose() override;

private:
    // The title; false, with a log line, when the record lacks the local seat's place.
    bool SetTitle(const GameCommand& podium);
};

} // namespace qv
