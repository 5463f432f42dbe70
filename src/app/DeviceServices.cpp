/*
 * Installs the desktop's native services into the current engine, in two steps. The first depends
 * on the data folder and the command line, the second on neither. Both replace what the engine
 * holds for an interface, so code that asks for a service afterwards gets these.
 */
#include "app/DeviceServices.h"

#include "platform/data/DataFolder.h"
#include "platform/native/DeepLinks.h"
#include "platform/native/desktop/ClipboardShareSheet.h"
#include "platform/native/desktop/DesktopClipboard.h"
#include "platform/native/desktop/DesktopSignIn.h"
#include "platform/native/desktop/DesktopUrlOpener.h"
#include "platform/native/desktop/FileKeychain.h"
#include "platform/native/desktop/FileRemoteConfig.h"
#include "platform/native/desktop/FolderGallery.h"
#include "platform/native/desktop/Inbox.h"
#include "platform/native/desktop/OverlayAdMediation.h"
#include "platform/native/desktop/StoredDeviceIdentity.h"
#include "platform/native/fake/FakeSignIn.h"
#include "platform/net/AsioSocketBackend.h"
#include "platform/net/CurlHttpClient.h"

namespace qv {

using namespace platform;

namespace {

// Returns the concrete backend and not the interface, so that a caller can still set it up, as
// RefuseSignIns does through Answer. The engine owns the object.
template <class Interface, class Backend, class... Args>
Backend& Use(Args&&... arguments) {
    return Engine::Current().Install<Interface>(std::make_unique<Backend>(std::forward<Args>(arguments)...));
}

// Apple's SDK exists on its phones only. An error lets the sign-in screen carry on.
template <class... Providers>
void RefuseSignIns() {
    // The same refusal is set on each provider in the list; a provider names the interface it
    // stands for, so adding one takes no more than its type.
    const auto refusal = SignInResult::Failed("this sign-in is not available on the desktop");
    ((Use<typename Providers::Interface, Providers>().Answer.Automatic = refusal), ...);
}

} // namespace

void InstallDeviceServices(const CommandLine& line) {
    Use<DeviceIdentity, StoredDeviceIdentity>();
    Use<Keychain, FileKeychain>();
    Use<RemoteConfig, FileRemoteConfig>();
    // The argument of value_or is worked out even when --gallery is given, so the data folder must
    // be installed by now in either case.
    Use<Gallery, FolderGallery>(line.GalleryFolder.value_or(Service<DataFolder>().Path() / "gallery"), line.PickedFile);
    Use<Inbox, Inbox>();
    RefuseSignIns<FakeAppleSignIn>();
    Use<GoogleSignIn, DesktopGoogleSignIn>();
    Use<FacebookSignIn, DesktopFacebookSignIn>();
    Use<VkBridge, DesktopVkBridge>();
    // Empty when the command line had no link. It is set here, ahead of the managers' start in
    // LaunchClient.
    Service<DeepLinks>().LaunchLink = line.LaunchLink;
}

// The HTTP client and the socket backend come ready-made from factory functions, so they go to
// Install directly instead of through Use.
void InstallDesktopServices() {
    Engine::Current().Install<HttpClient>(CreateCurlHttpClient());
    Engine::Current().Install<SocketBackend>(CreateAsioSocketBackend());
    Use<UrlOpener, DesktopUrlOpener>();
    Use<Clipboard, DesktopClipboard>();
    Use<ShareSheet, ClipboardShareSheet>();
    Use<AdMediation, OverlayAdMediation>();
}

} // namespace qv
