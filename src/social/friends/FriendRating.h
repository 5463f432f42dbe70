#pragma once

#include "core/records/profile/Relationship.h"
#include "core/selection/tabs/Tab.h"
#include "core/selection/tabs/TabGroup.h"
#include "platform/scene/Component.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

namespace qv {

class FriendItemView;
class FriendsProfileAnimations;
class PromoSeriesView;
class UserFunStatisticsDTO;
class UserRating;

// The friend card: the friend's row on top, best results and league progress on tab 0, the valuable-gift history on
// tab 1.
class FriendRating : public platform::Component {
public:
    platform::Ref<FriendsProfileAnimations> Animations;
    platform::Ref<FriendItemView> OtherItemView;
    platform::Ref<qv::TabGroup> FriendProfileTabs;
    // Tab 1 hands the relationship on to the gift history through this (a log line when none is set).
    std::function<void(const Relationship&)> ChatWithFriendSetState;
    platform::SpriteAtlasPtr LeaguesAtlas;
    platform::Ref<platform::Text> WinStreakValue, MaxRatingValue, MaxRankValue, GamesTotalValue, PublicId,
        AchievementsValue, LeagueNameText, DivisionPlaceText;
    platform::Ref<platform::Image> MaxLeagueMark;
    platform::Ref<platform::RectTransform> ProfileSourceRect;
    bool SimpleProgress = false;
    platform::Ref<platform::GameObject> Progress;
    platform::Ref<platform::RectTransform> OldProgress, NewProgress;
    platform::Ref<platform::Image> OldProgressImage, NewProgressImage;
    platform::SpritePtr OldProgressSprite, PositiveDiffSprite, NegativeDiffSprite;
    platform::Ref<PromoSeriesView> PromoSeries;

    void ShowProfile(int place, const Relationship& rel, const platform::RectTransform& row);
    void ShowGifts(int place, const Relationship& rel, const platform::RectTransform& row);
    void ShowOtherUserProfile();
    void Hide();

    const std::string& OtherUserId() const { return _otherUserId; }
    const std::string& ShownFriendId() const { return _shownId; }

    void SetDefautState();
    void SetRating(const UserRating& rating);
    void SetStatistics(const UserFunStatisticsDTO& statistics);
    void UpdateProgress(const UserRating& rating);

private:
    void Open(int place, const Relationship& rel, const platform::RectTransform& row, int tab);

    std::string _otherUserId;
    // The friend whose answers are taken; those for another are dropped.
    std::string _shownId;
};

} // namespace qv
