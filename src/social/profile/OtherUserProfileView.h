#pragma once

#include "core/gallery/UserPhotoViewer.h"
#include "core/images/SpriteNormalizer.h"
#include "core/records/profile/UserRating.h"
#include "gameend/views/PromoSeriesView.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "social/achievements/UserAchievementMiniView.h"
#include "social/achievements/UserAchievementsList.h"
#include "social/cups/ProfileCups.h"
#include "social/gifts/UserVirtualGiftsView.h"

#include <optional>
#include <vector>

namespace qv {

// The picture of the booster installed in `slot` (1 to 3), "booster_none" for one the atlas does not draw; none when
// no booster is installed there.
std::optional<platform::SpritePtr> InstalledBoosterSprite(const UserRating& record, int slot, const platform::SpriteAtlasPtr& atlas);

// Draws a user's profile record: league, rating, progress or promotion series, statistics, boosters,
// achievements, cups and the strip of received gifts.
class OtherUserProfileView : public platform::Component {
public:
    static constexpr float MinimumBar = 28;
    static constexpr float ReferenceWidth = 1334;
    static constexpr std::size_t StripRedrawCount = 10;

    platform::Ref<qv::SpriteNormalizer> Avatar;
    platform::SpriteAtlasPtr LeaguesAtlas;
    platform::SpriteAtlasPtr BoostersAtlas;

    bool SimpleProgress = false;
    platform::Ref<platform::GameObject> Progress;
    platform::Ref<platform::RectTransform> OldProgress, NewProgress;
    platform::Ref<platform::Image> OldProgressImage; // Optional.
    platform::Ref<platform::Image> NewProgressImage;
    platform::SpritePtr OldProgressSprite, PositiveDiffSprite, NegativeDiffSprite;
    platform::Ref<platform::Text> DivisionPlaceText;
    platform::Ref<PromoSeriesView> PromoSeries;

    platform::Ref<platform::Text> LegaueName, Points, Points2, PointsChange;
    platform::Ref<platform::Image> PointsChangeBackground;
    platform::SpritePtr PositiveChange, NegativeChange;
    platform::Ref<platform::GameObject> PointsChangeGO;

    platform::Ref<platform::Text> Place, GamesTotal, WinsTotal, FirstPlace;

    platform::Ref<UserPhotoViewer> PhotoViewer; // Optional.

    platform::Ref<platform::Text> ScreenNameMini, ChipsMini, RatingMini;
    platform::Ref<platform::Image> LeagueFrameMini, LeagueMarkMini;
    platform::Ref<platform::GameObject> LeagueMarkMiniShadow;
    platform::Ref<platform::Image> LeagueMark;
    platform::Ref<platform::Text> GemsTotalMini; // Optional.

    std::vector<platform::Ref<platform::Image>> BoosterIcons;
    std::vector<platform::Ref<platform::Image>> BoosterIconsPlus; // One a slot, or none.
    platform::SpritePtr AddBoosterSprite;

    platform::Ref<qv::UserAchievementsPanel> UserAchievementsPanel;
    platform::Ref<qv::UserAchievementsPanel> UserAchievementsPanel2, UserAchievementsPanel3; // Optional.
    platform::Ref<qv::UserAchievementsList> UserAchievementsList, UserAchievementsList2;    // Optional.
    platform::Ref<platform::Text> AchievemetnsLabel;                                          // Optional.

    float AvatarFrameScale = 1;
    platform::Ref<qv::ProfileCups> ProfileCups; // Optional.

    platform::Ref<platform::GameObject> NoGiftsLabel, GiftsDisabledLabel, OtherGiftsButton;
    std::vector<platform::Ref<UserVirtualGiftRowCellView>> UserProfileGiftRowCellViews;
    platform::Ref<qv::UserVirtualGiftsView> UserVirtualGiftsView;
    platform::Ref<platform::GameObject> ProfileContainer; // Optional.
    platform::Ref<platform::GameObject> UserVirtualGiftsViewContainer;
    float GiftRefWidth = 128;
    int GiftsShortCount = 5;

    void SetRating(const UserRating& record, bool updateAvatar);
    void UpdateAvatarFrame(const UserRating& record);
    void UpdateBoosters(const UserRating& record);
    void ShowAllUserVirtualGifts();
    void HideUserVirtualGifts();
    void OnClickUserVirtualGiftMini(const UserVirtualGiftRowCellData& data, platform::Ref<platform::RectTransform> rect);
    void Deleted(const UserVirtualGiftArgs& args);
    void ShowUserPhoto();

    const std::optional<UserRating>& Rating() const { return _rating; }

    // The size delta of a bar for `value` in a division `range` wide drawn in a bar `width` wide: at least the
    // minimum bar, the full width at the range's end. A range of 0 or less draws the full width.
    static float BarSizeDelta(float width, int value, int range, float minimum = MinimumBar);
    // "38%" for 3 of 8 (half to even); "0%" without a first place.
    static std::string FirstPlaceShare(int firsts, int games);

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateProgress(const UserRating& record);
    void UpdateRating(const UserRating& record);
    void UpdateMiniProfile(const UserRating& record);
    void UpdateAchievements(const UserRating& record);
    void UpdateCups(const UserRating& record);
    void UpdateUserVirtualGifts(const std::vector<UserVirtualGift>& gifts);
    void OnLanguageChanged();

    std::optional<UserRating> _rating;
};

} // namespace qv
