#include "platform/native/fake/FakeAdMediation.h"
#include "platform/native/fake/FakeAdTracking.h"
#include "platform/native/fake/FakeDeviceIdentity.h"
#include "platform/native/fake/FakeGallery.h"
#include "platform/native/fake/FakeHaptics.h"
#include "platform/native/fake/FakeKeychain.h"
#include "platform/native/fake/FakeSharing.h"
#include "platform/native/fake/FakeSignIn.h"
#include "platform/native/fake/FakeStartUp.h"

namespace qv::platform {

// The headless backend of every native service.

std::unique_ptr<AdMediation> AdMediation::CreateDefault() {
    return std::make_unique<FakeAdMediation>();
}

std::unique_ptr<AdTracking> AdTracking::CreateDefault() {
    return std::make_unique<FakeAdTracking>();
}

std::unique_ptr<AppleSignIn> AppleSignIn::CreateDefault() {
    return std::make_unique<FakeAppleSignIn>();
}

std::unique_ptr<Clipboard> Clipboard::CreateDefault() {
    return std::make_unique<FakeClipboard>();
}

std::unique_ptr<DeviceIdentity> DeviceIdentity::CreateDefault() {
    return std::make_unique<FakeDeviceIdentity>();
}

std::unique_ptr<FacebookSignIn> FacebookSignIn::CreateDefault() {
    return std::make_unique<FakeFacebookSignIn>();
}

std::unique_ptr<Gallery> Gallery::CreateDefault() {
    return std::make_unique<FakeGallery>();
}

std::unique_ptr<GameServices> GameServices::CreateDefault() {
    return std::make_unique<FakeGameServices>();
}

std::unique_ptr<GoogleSignIn> GoogleSignIn::CreateDefault() {
    return std::make_unique<FakeGoogleSignIn>();
}

std::unique_ptr<Haptics> Haptics::CreateDefault() {
    return std::make_unique<FakeHaptics>();
}

std::unique_ptr<Keychain> Keychain::CreateDefault() {
    return std::make_unique<FakeKeychain>();
}

std::unique_ptr<MobileServices> MobileServices::CreateDefault() {
    return std::make_unique<FakeMobileServices>();
}

std::unique_ptr<RemoteConfig> RemoteConfig::CreateDefault() {
    return std::make_unique<FakeRemoteConfig>();
}

std::unique_ptr<ShareSheet> ShareSheet::CreateDefault() {
    return std::make_unique<FakeShareSheet>();
}

std::unique_ptr<UrlOpener> UrlOpener::CreateDefault() {
    return std::make_unique<FakeUrlOpener>();
}

std::unique_ptr<VkBridge> VkBridge::CreateDefault() {
    return std::make_unique<FakeVkBridge>();
}

} // namespace qv::platform
