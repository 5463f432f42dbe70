#pragma once

#include "backend/records/HallOfFameDTO.h"
#include "engine/model/GameCommand.h"
#include "gameend/podium/PodiumPortraits.h"
#include "gameend/views/AchievementDetails.h"
#include "gameend/views/PromoSeriesView.h"
#include "platform/animation/Animation.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollView.h"

#include <array>
#include <optional>

namespace qv {

// An end-of-game podium on one panel: the result picture and place, a column per place with each player's name and
// what the game changed, the local player's league, points breakdown and achievements, and a rewarded-ad button.
// The per-place arrays are indexed by place - 1.
class PodiumView : public platform::Component {
public:
    template <class T>
    using PerPlace = std::array<platform::Ref<T>, 3>;
    using Objects = PerPlace<platform::GameObject>;
    using Texts = PerPlace<platform::Text>;

    static constexpr float LadderRowHeight = 51.5f;

    platform::Ref<platform::Animation> Animation;
    platform::Ref<PodiumPortraits> Portraits; // Optional: the players' faces and final totals.
    platform::Ref<platform::Image> ResultImage;
    platform::Ref<platform::Text> PlaceLabel;
    platform::SpriteAtlasPtr BoostersAtlas;
    Objects RegularBlocks;
    Objects PromoBlocks;
    Objects JumpBlocks;
    Objects RecessionArrow;
    Objects RecessionArrowMain;
    PerPlace<platform::RectTransform> RatingChangeContainers;
    PerPlace<platform::RectTransform> BoostersContainers;
    std::array<platform::Ref<platform::Image>, 9> Boosters;
    Texts RegularNames;
    Texts RegularPointsChanges;
    Texts RegularPointsChangesMainPlayer;
    Texts PromoNames;
    PerPlace<qv::PromoSeriesView> PromoViews;
    Texts RoomNames;
    Texts RoomChipsChanges;
    Objects RoomChipsIcons;
    platform::Ref<platform::GameObject> MedalsRoom;
    Texts SingleplayerNames;
    Texts JumpNames;
    PerPlace<platform::Image> JumpLeagues;
    PerPlace<platform::Image> JumpArrows;
    Texts JumpLeagueNames;
    platform::SpritePtr ArrowUp;
    platform::SpritePtr ArrowDown;
    platform::Ref<platform::GameObject> RewardAdsButton;
    platform::Ref<platform::Image> LeagueMark;
    platform::Ref<platform::Text> LeagueLabel;
    platform::Ref<platform::GameObject> DetalizationUsual;
    platform::Ref<platform::GameObject> DetalizationPromo;
    platform::Ref<platform::GameObject> DetalizationJumpUpDivision;
    platform::Ref<platform::GameObject> DetalizationJumpUpLeague;
    platform::Ref<platform::GameObject> DetalizationDeflation;
    platform::Ref<platform::GameObject> DetalizationPromoLoose;
    platform::Ref<platform::Text> PointsWinnerLabel;
    platform::Ref<platform::Text> PointsWinnerValue;
    platform::Ref<platform::Text> PointsBonusValue;
    platform::Ref<platform::Text> PointsBoosterValue;
    platform::Ref<platform::Text> PointsTotalValue;
    platform::Ref<platform::Text> ChipsTotalValue;
    platform::Ref<platform::GameObject> AchivmentTemplate;
    platform::Ref<platform::RectTransform> AchivmentsRoot;
    platform::Ref<platform::RectTransform> AchivmentsRoomRoot;
    platform::Ref<AchievementDetails> UserAchievementView;
    platform::SpriteAtlasPtr LeaguesAtlas;
    platform::Ref<platform::Text> DebugPodiumView; // Optional.
    platform::Ref<platform::GameObject> LadderItemTemplate;
    platform::Ref<platform::RectTransform> LadderRoot;
    platform::Ref<platform::ScrollView> LadderScroll;

    // Ladder rows, and the local player's among them.
    int LadderCount() const { return _count; }
    void SetLadder(int count, int position);

    void SetInfo(int positionOnTable, const GameCommand& podium);
    void Show();
    void ShowPromo();
    void ShowRooms();
    void ShowSingleplayer();
    void PlayShowScore();
    void PlayHideScore();
    void ShowAds();
    // Fills the ladder with the division of the local player's new league from the hall of fame, then scrolls to the
    // local player's row.
    void RequestLadder();
    void FillLadder(const HallOfFameDTO& hall, const std::string& mainId);

    // Scrolls the ladder to the local player's row once the ladder is shown.
    platform::Routine ProcessFocusOnMain();

    // The ladder's scroll position (0 bottom, 1 top) that centres row `position` of `count`.
    static float FocusPosition(int count, int position);

    static std::string ValueToString(int value);
    platform::Color ValueColor(int value) const;

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void SetResult(int place, const char* placeTerm);
    void FillSingleplayer(const GameCommand& podium);
    void FillRating(const GameCommand& podium, int localSeat);
    void FillLeagueLabel(const GameCommand& podium, int localSeat);
    void FillDetails(const GameCommand& podium, int localSeat, int place);
    void FillAchievements(const GameCommand& podium, int localSeat);
    void FillRoom(const GameCommand& podium);
    void FillBoosters(const GameCommand& podium, int seat, int column);
    void ShowWithOverlaysClosed(const char* clip, bool ladder);

    platform::Color _greenColor{0.03529412f, 0.8117647f, 0.30588236f, 1};
    platform::Color _redColor{0.9882353f, 0.6f, 0.6f, 1};
    platform::Color _greyColor{0.5882353f, 0.5882353f, 0.5882353f, 1};
    std::optional<GameCommand> _podium;
    int _positionOnTable = 0;
    int _count = 0;
    int _position = 0;
};

} // namespace qv
