/*
 * Holds small stateless helpers for guest forms, covering name defaults, name filtering and the
 * picked avatar.
 */
#include "accounts/handlers/GuestProfileInput.h"

#include "accounts/handlers/NicknameRule.h"
#include "core/gallery/ImagePicker.h"
#include "core/managers/Managers.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/text/Localization.h"

namespace qv::GuestProfileInput {

using namespace platform;

std::string GuestName() {
    return Translate("Popup/AuthGuest/Guest");
}

// Empty text counts as blank too, as do spaces, tabs and line breaks alone.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void ApplyNameRule(InputField* field) {
    if (!field)
        return;
    const std::string filtered = NicknameRule::Apply(field->GetText());
    // Writing without notifying keeps a change handler that calls this from being set off by its
    // own correction.
    if (filtered != field->GetText())
        field->SetTextWithoutNotify(filtered);
}

void PickAvatar(const Component& owner, Ref<SpriteNormalizer> avatar, std::function<void(Bytes)> keep) {
    Managers::Instance()->GetImagePicker()->Pick(
        [alive = Ref<const Component>(&owner), avatar, keep = std::move(keep)](const TexturePtr& texture) {
            // The owner is checked before `keep` runs, so a callback may use the owner's members.
            if (!alive || !texture)
                return;
            if (avatar)
                avatar->Normalize(texture);
            keep(EncodeJpeg(*texture, 75));
        });
}

} // namespace qv::GuestProfileInput
