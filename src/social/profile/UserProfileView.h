/*
 * Declares the widget references that a builder fills in and the little state the view keeps
 * itself: the last record and the arrow's tween. The references must be set before SetRating is
 * called for their widgets to show anything, while an unset one mostly just leaves its part
 * undrawn.
 */
#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/records/profile/UserRating.h"
#include "gameend/views/AchivmentView.h"
#include "gameend/views/PromoSeriesView.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "social/achievements/AchivmentDescription.h"

#include <optional>
#include <vector>

namespace qv {

// The own profile laid out wide: league, progress or series, statistics, the mini profile with flag and balances,
// booster slots, a pointing arrow and the held achievements twice, as icons that pop up their description.
class UserProfileView : public platform::Component {
public:
    static constexpr float MinimumBar = 20;
    // Width divided by height; below this the arrow and the points label are hidden and the
    // captions shrink.
    static constexpr float NarrowAspect = 1.49f;
    static constexpr float NarrowCaptionSize = 14;
    static constexpr float WideCaptionSize = 18;
    // The arrow swings between these two angles about the z axis, a turn of about two degrees, and
    // ArrowSeconds is the time for one way.
    static constexpr float ArrowFrom = 68.08f;
    static constexpr float ArrowTo = 66.06f;
    static constexpr float ArrowSeconds = 0.2f;

    platform::SpritePtr TransparentSprite;
    platform::Ref<qv::SpriteNormalizer> Avatar;
    platform::SpriteAtlasPtr FlagsAtlas, LeaguesAtlas, BoostersAtlas;

    platform::Ref<platform::GameObject> PointsLabel;
    platform::Ref<platform::GameObject> Progress;
    // Both bars are sized against the width of Progress. NewProgress is never given the smaller
    // value, so it must lie under OldProgress for the difference to be seen.
    platform::Ref<platform::RectTransform> OldProgress, NewProgress;
    platform::Ref<platform::Text> Division;
    platform::Ref<PromoSeriesView> PromoSeries;
    platform::Ref<platform::Image> LeagueMark;
    platform::Ref<platform::Text> LegaueName, Points, PointsChange;
    platform::Ref<platform::Image> PointsChangeBackground;
    platform::SpritePtr PositiveChange, NegativeChange;
    platform::Ref<platform::GameObject> PointsChangeGO;
    platform::Ref<platform::Text> Place, PlaceLabel, GamesTotal, GamesTotalLabel, WinsTotal, WinsTotalLabel, FirstPlace,
        FirstPlaceLabel;

    platform::Ref<platform::Text> ScreenNameMini, CoinsMini, ChipsMini, RatingMini;
    platform::Ref<platform::Image> CountryMini, LeagueFrameMini, LeagueMarkMini;

    // The order matters: index i shows booster slot i + 1.
    std::vector<platform::Ref<platform::Image>> BoosterIcons;
    platform::SpritePtr AddBoosterSprite;

    platform::Ref<platform::GameObject> ProfileArrowContainer;
    platform::Ref<platform::RectTransform> ProfileArrow;

    // Cloned for each icon, so it must not be a child of the two roots, whose children are
    // destroyed on each record.
    platform::Ref<AchivmentView> AchievementIconTemplate;
    platform::Ref<platform::GameObject> AchivmentsProfileRoot, AchivmentsGratitudeRoot;
    platform::Ref<qv::AchivmentDescription> AchivmentDescription;

    void SetRating(const UserRating& record, bool updateAvatar);

    // Empty until the first SetRating.
    const std::optional<UserRating>& Rating() const { return _rating; }
    bool IsArrowMoving() const { return _arrowSequence.IsActive(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The tween loops forever and would otherwise outlive the arrow it turns.
    void OnDestroy() override { _arrowSequence.Kill(); }

private:
    void UpdateProgress(const UserRating& record);
    void UpdateRating(const UserRating& record);
    void UpdateMiniProfile(const UserRating& record);
    void UpdateBoosters(const UserRating& record);
    void UpdateArrow();
    void UpdateAchievements(const UserRating& record);
    void OnLanguageChanged();

    std::optional<UserRating> _rating;
    platform::Tween _arrowSequence;
};

} // namespace qv
