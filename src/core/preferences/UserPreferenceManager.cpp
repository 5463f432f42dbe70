/*
 * Brings the preferences document from the device store at start-up, puts it back at each save,
 * and keeps the avatar as a file beside it. Load has to run before a save can write the document;
 * until then `_loaded` holds it back.
 */
#include "core/preferences/UserPreferenceManager.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/DataFolder.h"
#include "platform/data/KeyValueStore.h"
#include "platform/graphics/ImageCodec.h"

#include <sstream>

namespace qv {

using namespace platform;

namespace {

constexpr std::string_view DocumentKey = "preferences";
constexpr std::string_view HasAvatarKey = "has user avatar";
constexpr std::string_view AvatarFile = "avatar.png";

} // namespace

void UserPreferenceManager::OnInit(const ManagerArgs& args) {
    // Other arguments throw std::bad_cast before Load, so `_loaded` stays false and later saves
    // leave the stored document alone.
    const auto& build = dynamic_cast<const UserPreferenceManagerArgs&>(args);
    if (build.DeletePreferences)
        Delete();
    Load(build.SettingsVersion);
}

void UserPreferenceManager::Load(int settingsVersion) {
    _document = PreferencesDocument(Service<KeyValueStore>().GetString(DocumentKey));
    // Set before the version check, because the Save on the reset path would otherwise skip the
    // document.
    _loaded = true;
    // With `settingsVersion` 5, a stored 5 or 6 is kept, while 4 or none leads to the wipe below.
    if (const auto stored = _document.SettingsVersion(); stored && *stored >= settingsVersion) {
        ApplyStoredLanguage();
        return;
    }
    Delete();
    Log::Info("UserPreferenceManager: preferences is empty");
    _document = PreferencesDocument::Reset(settingsVersion);
    Save();
}

void UserPreferenceManager::Delete() {
    Log::Info("UserPreferenceManager: Delete preferences.");
    Service<KeyValueStore>().DeleteAll();
    Service<DataFolder>().Delete(AvatarFile);
}

void UserPreferenceManager::SetPreferences() {
    if (_loaded) // After a failed start-up there is nothing to put in the stored document's place.
        Service<KeyValueStore>().SetString(DocumentKey, _document.ToString());
}

bool UserPreferenceManager::CheckNotificationRef(int ref) {
    // A repeat does not renew a ref's place in the queue; its age counts from the first offer.
    if (!_notificationRefs.insert(ref).second)
        return false;
    _notificationOrder.push_back(ref);
    // The 257th ref pushes out the oldest, which would then pass as new. Set and queue must shrink
    // together.
    if (_notificationOrder.size() > RememberedRefs) {
        _notificationRefs.erase(_notificationOrder.front());
        _notificationOrder.pop_front();
    }
    return true;
}

void UserPreferenceManager::Save() {
    SetPreferences();
    Service<KeyValueStore>().Save();
}

void UserPreferenceManager::OnApplicationFocus(bool focused) {
    if (!focused)
        Save();
}

void UserPreferenceManager::OnDestroy() {
    std::ostringstream line;
    line << "Preference manager destroyed after " << Service<Clock>().UnscaledTime() << " seconds";
    Log::Info(line.str());
    Save();
}

TexturePtr UserPreferenceManager::UserAvatar() const {
    const auto bytes = Service<DataFolder>().Read(AvatarFile);
    if (!bytes)
        return nullptr;
    const DecodedImage decoded = DecodeImage(ToBytes(*bytes));
    // A file that cannot be decoded gives the caller null, as a missing one does.
    if (!decoded.Image)
        Log::Warning("The stored avatar cannot be read: " + decoded.Error);
    return decoded.Image;
}

void UserPreferenceManager::SetUserAvatar(const TexturePtr& avatar) {
    Log::Info(std::string("UserPreferenceManager Set UserAvatar. avatar is null: ") + (avatar ? "False" : "True"));
    auto& folder = Service<DataFolder>();
    if (avatar)
        folder.Write(AvatarFile, ToText(EncodePng(*avatar)));
    else
        folder.Delete(AvatarFile);
    // The flag follows what is on disk after the change, not the argument.
    Service<KeyValueStore>().SetInt(HasAvatarKey, folder.Exists(AvatarFile) ? 1 : 0);
}

} // namespace qv
