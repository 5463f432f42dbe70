/*
 * Declares the end-of-game panel that the table drives through the TablePodium overrides: SetInfo
 * receives a seat and the result command, while the Show calls receive no data and depend on what
 * was supplied before them. The references fall into widgets of the local player's summary and
 * arrays with an entry for each pedestal. Motion is left to the Animations component, and the
 * private Fill methods each take the command and cover one part of the panel.
 */
#pragma once

#include "gameend/podium/PodiumPortraits.h"
#include "gameend/podium/PodiumTotalAnimations.h"
#include "gameend/scorelist/ScoreListControl.h"
#include "gameend/views/AchivmentView.h"
#include "gameend/views/PromoSeriesView.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/layout/LinearLayoutGroup.h"
#include "table/services/TablePodium.h"

#include <array>
#include <optional>

namespace qv {

// The last screen of every game: the players on three pedestals by their places and what the game changed for
// each. The per-place arrays are indexed by place - 1.
class PodiumTotal : public TablePodium {
public:
    using PerPlace = std::array<platform::Ref<platform::GameObject>, 3>;
    using TextsPerPlace = std::array<platform::Ref<platform::Text>, 3>;
    using RectsPerPlace = std::array<platform::Ref<platform::RectTransform>, 3>;

    static constexpr float AdsNameShift = -45;

    // This component holds its own references to the rects it moves, separate from the ones below.
    platform::Ref<PodiumTotalAnimations> Animations;
    platform::Ref<PodiumPortraits> Portraits; // Optional: the players' faces and final totals.
    platform::Ref<platform::Text> ResultLabel;
    platform::Ref<platform::Text> PlaceLabel;
    platform::Ref<platform::GameObject> NewGameButton;
    platform::Ref<platform::GameObject> BotInfoGroup;
    platform::Ref<platform::GameObject> RatingGroup;
    platform::Ref<platform::Text> RatingTotalValue;
    platform::Ref<platform::Text> ChipsTotalValue;
    platform::Ref<platform::RectTransform> AchievementsIconsContainer;
    std::vector<platform::Ref<AchivmentView>> AchievementsIcons;
    platform::Ref<platform::GameObject> NoAchievementsIcon;
    platform::Ref<platform::GameObject> ProgressContainer;
    platform::Ref<platform::RectTransform> ProgressRect;
    platform::Ref<platform::RectTransform> NewProgressRect;
    platform::Ref<platform::RectTransform> OldProgressRect;
    platform::Ref<platform::Image> OldProgressImage;
    platform::SpritePtr ProgressPositiveSprite;
    platform::SpritePtr ProgressNegativeSprite;
    platform::Ref<platform::Text> PositionText;
    platform::Ref<platform::Text> RatingText;
    platform::Ref<platform::Image> ProgressLeague;
    platform::Ref<platform::GameObject> PromoSeriesContainer;
    // The type needs the qv:: prefix because this member has the same name and hides it inside the
    // class.
    platform::Ref<qv::PromoSeriesView> PromoSeriesView;
    PerPlace AdsBonusButtons;
    std::array<platform::Ref<platform::HorizontalLayoutGroup>, 3> PlaceGroups;
    RectsPerPlace NamesContainers;
    TextsPerPlace Usernames;
    TextsPerPlace PointsChanges;
    RectsPerPlace BoostersContainers;
    // Nine slots for three columns, so place - 1 alone does not select a slot here as it does in
    // the per-place arrays.
    std::array<platform::Ref<platform::Image>, 9> Boosters;
    TextsPerPlace ChipsChanges;
    PerPlace ChipsIcons;
    PerPlace PromoBlocks;
    std::array<platform::Ref<qv::PromoSeriesView>, 3> PromoViews;
    PerPlace JumpBlocks;
    std::array<platform::Ref<platform::Image>, 3> JumpLeagues;
    std::array<platform::Ref<platform::Image>, 3> JumpArrows;
    TextsPerPlace JumpLeagueNames;
    PerPlace DeflationBlocks;
    PerPlace DeflationArrows;
    TextsPerPlace DeflationHints;
    // PodiumView keeps its own colours (its red is fc9999), so recolouring this panel leaves that
    // one unchanged.
    platform::Color RedColor = platform::Color::FromRgb(0xfc6b6b);
    platform::Color GreenColor = platform::Color::FromRgb(0x5fe07a);
    platform::Color WhiteColor = platform::Color::White();
    platform::SpriteAtlasPtr BoostersAtlas;
    platform::SpriteAtlasPtr LeaguesAtlas;

    // The score list that the podium slides away from, when there is one.
    platform::Ref<ScoreListControl> ScoreList;

    // positionOnTable is a seat, not a finishing place; the arrays above need the place, which has
    // to be looked up in the command.
    void SetInfo(int positionOnTable, const GameCommand& podium) override;
    void Show() override;
    void ShowRooms() override;
    void ShowSingleplayer() override;
    void ShowAfterLoading();
    void ShowScoreList();
    void HideScoreList();
    void ShowAdsBonus();

    // The back and new-game controls: through the table's controller.
    void LeaveToMenu();
    void NewGame();
    // Takes a command of its own, separate from the one given to SetInfo.
    void ApplyAdsBonus(const GameCommand& adsPodium) override;
    bool IsOpen() const override;

    platform::Color ValueColor(int value) const;

    // The width offset of a bar of the division's progress for `value` points above its bottom.
    platform::Vector2 BarSize(int value, int range) const;

private:
    void FillProgress(const GameCommand& podium, int seat);
    void FillRatingPedestals(const GameCommand& podium, int localSeat);
    void FillLowerBlock(const GameCommand& podium, int seat);
    void FillAchievements(const GameCommand& podium, int seat);
    void FillFreeRoomPedestals(const GameCommand& podium);
    void FillSingleplayerPedestals(const GameCommand& podium);
    // The two numbers are easily swapped: seat picks the player and column is place - 1, so a
    // winner sitting at seat 3 has column 0.
    void FillBoosters(const GameCommand& podium, int seat, int column);
    void SetNameY(int column, float y);
    void HideOnlineBlocks();
    // The flags have the names and order of those of PodiumTotalAnimations::Show. Both are bool,
    // so swapping them still compiles: wide raises the first pedestal to 224 instead of 176, and
    // showNewGame decides whether the new-game button appears.
    void ShowWithOverlaysClosed(bool wide, bool showNewGame);

    // Empty until a command is stored, so test it before reading.
    std::optional<GameCommand> _podium;
};

} // namespace qv
