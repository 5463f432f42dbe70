#pragma once

#include "core/records/HttpResponseResult.h"
#include "social/achievements/AchievementsAnimation.h"
#include "social/profile/OtherUserProfileView.h"

namespace qv {

// The signed-in user's own profile in the main menu: the cached record at once, a fresh one from the back end at
// start, after every sign-in, on resume and on request, and the avatar thumbnail kept in "avatar.png".
class UserProfileMenu : public platform::Component {
public:
    static constexpr float RetrySeconds = 4;
    static constexpr double AvatarTimeout = 3;

    static inline platform::Ref<UserProfileMenu> Instance;

    platform::Ref<SpriteNormalizer> Avatar;
    platform::Ref<platform::Image> OnlineIndicator;
    platform::SpritePtr RedDot, GreenDot;
    platform::Ref<platform::GameObject> RechargeChipsButton; // Held, not driven.
    platform::Ref<platform::Text> ChipsMini;                 // Held, not written.
    platform::Ref<OtherUserProfileView> UserProfileView;
    platform::Ref<qv::AchievementsAnimation> AchievementsAnimation;
    platform::Ref<platform::GameObject> UserVirtualGiftsContainer;

    void UpdateProfile();
    void UpdateProfileFromCache();
    void UpdateAvatarFrame();
    void UserHideUserVirtualGifts();
    void SetRating(const UserRating& rating, bool updateAvatar);
    void OnUserPassedAuthorization(const HttpResponseResult& result);
    void OnUserFailedAuthorization(const HttpResponseResult& result);
    void OnConnectionOpened();
    void OnConnectionClosed();
    void OnConnectionBroken();
    void ProcessVirtualProductPurchased(const std::string& codename);

    const std::optional<UserRating>& Rating() const { return _rating; }
    bool IsAvatarBusy() const { return _isAvatarBusy; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void UpdateAvatar(const std::string& url);

    std::optional<UserRating> _rating;
    bool _isAvatarBusy = false;
    bool _subscribed = false;
};

} // namespace qv
