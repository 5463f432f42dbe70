#pragma once

#include "accounts/handlers/SignInHandler.h"
#include "accounts/keychain/KeychainProfile.h"
#include "core/images/SpriteNormalizer.h"
#include "core/records/HttpResponseResult.h"
#include "platform/base/Bytes.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/InputField.h"

#include <deque>
#include <optional>

namespace qv {

// The iOS guest: tries the keychain's guest profiles, the one used last first, and signs up a new guest when none
// is accepted.
class HandleGuestIOS : public SignInHandler {
public:
    platform::Ref<platform::InputField> UsernameInput;
    platform::Ref<SpriteNormalizer> AvatarRegistration;
    bool DeleteAllKeys = false;
    platform::Ref<platform::Text> DebugLabel; // May be absent.

    void Check();
    void AuthNew();
    void LoadAvatar();
    void OnChangedUserName();
    void OnEndEditingUserName();

protected:
    void OnDestroy() override;

private:
    void TryNextProfile();
    void OnFailedAuthorization(const HttpResponseResult& result);
    void SignUpNewGuest();
    void Unsubscribe();
    void Debug(const std::string& text);

    std::deque<KeychainProfile> _profiles;
    KeychainProfile _currentProfile;
    std::optional<platform::Bytes> _avatar;
};

} // namespace qv
