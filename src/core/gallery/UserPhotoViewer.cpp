#include "core/gallery/UserPhotoViewer.h"

#include "core/images/ImagesLoader.h"
#include "core/images/PictureDownload.h"
#include "core/records/profile/UserRating.h"

namespace qv {

using namespace platform;

void UserPhotoViewer::Show(const TexturePtr& texture, const RectTransform& sourceRect, std::string userId,
                           const std::string& avatar, std::string userName) {
    // Fitted, so that the thumbnail does not take the shape of the photo shown before.
    Avatar->Normalize(texture);
    // Without a URL the loader shows the default picture, which must not replace a thumbnail.
    if (!texture || !PictureDownload::IsMissing(avatar))
        ImagesLoader::Instance()->LoadImg(avatar, Avatar);
    FakeAvatar->SetTexture(texture ? texture : DefaultAvatar);

    _obuserId = std::move(userId);
    _obuserUsername = std::move(userName);
    Anim->Show(sourceRect);
    Nickname->SetText(_obuserUsername);
}

void UserPhotoViewer::Show(const RectTransform& sourceRect, const UserRating& rating) {
    Hide();
    Show(nullptr, sourceRect, rating.Id, rating.Avatar(), rating.Username());
}

void UserPhotoViewer::ShowReportScreen() {
    EmailReporter->Show(_obuserId, _obuserUsername, [self = Ref(this)] {
        if (self)
            self->Hide();
    });
}

} // namespace qv
