#pragma once

#include "core/popups/PopupArgs.h"
#include "social/profile/OtherUserProfileView.h"

#include <optional>
#include <string>

namespace qv {

// The profile popup of any user: the placeholder at once, then the user's record from the back end, with buttons to
// send a phrase or a gift when both users allow it.
class OtherUserProfile : public platform::Component {
public:
    static constexpr std::string_view PlaceholderPath = "Quorvane/rating_default";

    platform::Ref<platform::GameObject> GamePhrases;
    platform::Ref<platform::GameObject> VirtualGifts;
    platform::Ref<OtherUserProfileView> UserProfileView;
    // Set only on the popup of the card table.
    platform::Ref<platform::GameObject> ChatPhrases;
    platform::Ref<platform::GameObject> ChatGifts;

    void Show(const PopupArgsPtr& args);
    void UpdatePopup(const PopupArgsPtr& args);
    void UpdateProfile(const std::string& userId);
    void UpdateChatButtons(const UserRating& record);
    void ShowGamePhrases();
    void PickVirtualGift();
    void ShowSettings();

    const std::optional<UserRating>& Rating() const { return _rating; }
    const std::string& Uid() const { return _uid; }

    // The record of "Quorvane/rating_default".
    static UserRating Placeholder();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    std::optional<UserRating> _rating;
    std::string _uid;
    std::string _relationshipId;
};

// The confirmation of the account's deletion.
class DeleteProfilePopup : public platform::Component {
public:
    void DeleteProfile();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    bool _isBusy = false;
};

} // namespace qv
