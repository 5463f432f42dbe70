#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/popups/animations/FromCellPopupAnim.h"
#include "core/popups/small/EmailReporter.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <string>

namespace qv {

class UserRating;

// A user's picture at full size, grown out of the avatar that was tapped, from where it can be reported.
class UserPhotoViewer : public platform::Component {
public:
    platform::Ref<platform::GameObject> Content;
    platform::Ref<SpriteNormalizer> FakeAvatar; // Seen while the view grows.
    platform::Ref<SpriteNormalizer> Avatar;
    platform::Ref<platform::Text> Nickname;
    platform::TexturePtr DefaultAvatar;
    platform::Ref<qv::EmailReporter> EmailReporter;
    platform::Ref<FromCellPopupAnim> Anim;

    // Shows the thumbnail `texture`, which may be none, until the picture at the URL `avatar` arrives.
    void Show(const platform::TexturePtr& texture, const platform::RectTransform& sourceRect, std::string userId,
              const std::string& avatar, std::string userName);
    void Show(const platform::RectTransform& sourceRect, const UserRating& rating);
    void Hide() { Anim->Hide(); }

    // The view closes once the report has been accepted.
    void ShowReportScreen();

private:
    std::string _obuserId;
    std::string _obuserUsername;
};

} // namespace qv
