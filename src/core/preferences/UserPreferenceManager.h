#pragma once

#include "core/managers/Manager.h"
#include "core/preferences/PreferencesDocument.h"
#include "core/records/AuthType.h"
#include "core/records/DlcPacksList.h"
#include "core/records/QLanguage.h"
#include "core/records/QSession.h"
#include "core/records/catalogue/ServerProductList.h"
#include "core/records/catalogue/UserSkinsDTO.h"
#include "core/records/profile/UserRating.h"
#include "platform/data/KeyValueStore.h"
#include "platform/graphics/Texture.h"
#include "platform/time/Clock.h"

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class GameRules;

struct UserPreferenceManagerArgs : ManagerArgs {
    int SettingsVersion = 0;
    bool DeletePreferences = false;
};

// Everything the client remembers between runs; nothing else writes to the device store. It saves when the
// application pauses, resumes, loses focus or quits.
class UserPreferenceManager : public Manager {
public:
    static constexpr std::string_view DefaultCardBack = "card_back_standard";

    // Hand-overs between screens; they last for this run only.
    std::shared_ptr<GameRules> SingleplayerGameRules;
    bool OneMoreGame = false;
    int OneMoreGameType = 0;
    // A single-player game was left with no profile to sign in with: the menu opens on the single-player setup.
    bool BackToSingleplayer = false;
    bool NewGuestProfile = false;
    bool IsShopOpened = false;
    float RatingGameFoundDuration = 0;

    UserPreferenceManager() : Manager("Settings Manager Init") {}

    // Takes the stored document, or wipes everything if there is none as new as `settingsVersion`.
    void Load(int settingsVersion);

    // Deletes every device entry and the avatar file.
    void Delete();

    // Puts the document into the store; `Save` also flushes the store.
    void SetPreferences();
    void Save();

    // True the first time `ref` is offered in this run. The last `RememberedRefs` refs are kept, no more.
    bool CheckNotificationRef(int ref);
    static constexpr std::size_t RememberedRefs = 256;

    // The user's own picture, kept as a file; null for none.
    platform::TexturePtr UserAvatar() const;
    void SetUserAvatar(const platform::TexturePtr& avatar);

    // Device entries. A setter writes to the store at once; a record is built anew on every read.
    QSession Session() const;
    void SetSession(const QSession& session);
    bool HasSession() const;
    void SetHasSession(bool has); // False deletes the entry; true does nothing.

    UserRating GetUserRating() const;
    void SetUserRating(const std::optional<UserRating>& rating);
    bool HasUserRating() const;
    void SetHasUserRating(bool has);

    std::optional<ServerProductList> GetServerProductList() const;
    void SetServerProductList(const ServerProductList& catalogue);
    bool HasServerProductList() const;
    std::optional<DlcPacksList> DlcList() const;
    void SetDlcList(const DlcPacksList& packs);
    std::optional<UserSkinsDTO> UserSkins() const;
    void SetUserSkins(const UserSkinsDTO& skins);
    bool HasUserSkins() const;

    std::optional<std::string> CurrentProfileKey() const;
    void SetCurrentProfileKey(std::string key);
    AuthType CurrentAuthPlatform() const;
    void SetCurrentAuthPlatform(AuthType type);
    std::string SingleplayerSave() const;
    void SetSingleplayerSave(std::string save);
    void SetSingleplayerSave(platform::SharedText save);

    // These store their default on the first read.
    platform::DateTime LastTokenUpdate();
    void SetLastTokenUpdate(platform::DateTime utc);
    // The SHA-256 of the push token last sent to the back end, in Base64; empty before the first.
    std::string LastTokenDigest() const;
    void SetLastTokenDigest(const std::string& digest);
    int LicenseTermsVersion();
    void SetLicenseTermsVersion(int version);
    int RateAppShowCounter();
    void SetRateAppShowCounter(int count);
    int LastRatingGameResult();
    void SetLastRatingGameResult(int place);
    int RatingGameWinCounter();
    void SetRatingGameWinCounter(int count);
    int RatingGameCounter();
    void SetRatingGameCounter(int count);
    int CardsSorting();
    void SetCardsSorting(int mode);
    int ScoreListType();
    void SetScoreListType(int style);
    bool CardsSortingGroups();
    void SetCardsSortingGroups(bool grouped);

    // Recently sent chat items, newest first.
    std::vector<std::string> LastChatPhrases() const;
    void AddLastChatPhrase(const std::string& id);
    std::vector<std::string> LastChatSmiles() const;
    void AddLastChatSmile(const std::string& id);
    std::vector<std::string> LastChatGifts() const;
    void AddLastChatGift(const std::string& id);

    // The preferences document. A setter changes it in memory; it reaches the store at the next save.
    std::string GameId() const;
    void SetGameId(std::string_view id);
    bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);
    bool SoundsEnabled() const;
    void SetSoundsEnabled(bool enabled);
    int QualityIndex() const;
    void SetQualityIndex(int index);
    bool IsHapticEnabled();
    void SetHapticEnabled(bool enabled);
    bool IsInviteInfoShowed();
    void SetInviteInfoShowed(bool showed);
    bool SingleplayerEnabled() const;
    void SetSingleplayerEnabled(bool enabled);
    bool SingleplayerHasSave() const;
    void SetSingleplayerHasSave(bool has);
    std::string SingleplayerGameOptions() const;
    void SetSingleplayerGameOptions(std::string_view options);

    // From 0 to 1, kept in whole percents.
    float MusicVolume();
    void SetMusicVolume(float volume);
    float SoundVolume();
    void SetSoundVolume(float volume);

    // The first read chooses by the system's language. The setter also switches the localisation.
    QLanguage CurrentLanguage();
    void SetCurrentLanguage(QLanguage language);
    QLanguage LastSendedLanguage();
    void SetLastSendedLanguage(QLanguage language);

    // Skins by codename. A read puts the default back once the caches show that the user may not use the skin; the
    // card back of the deck in use may always be used.
    std::string CurrentTable();
    void SetCurrentTable(std::string_view codename);
    std::string CurrentCardBack();
    void SetCurrentCardBack(std::string_view codename);
    std::string CurrentDeck();
    void SetCurrentDeck(std::string_view codename);

private:
    void OnInit(const ManagerArgs& args) override;
    void OnApplicationPause(bool) override { Save(); }
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { Save(); }
    void OnDestroy() override;

    void ApplyStoredLanguage() const;
    std::string CheckedSkin(PreferencesDocument::Key key, std::string_view standard, std::string_view alsoFree = {});

    PreferencesDocument _document;
    bool _loaded = false;
    std::set<int> _notificationRefs;
    std::deque<int> _notificationOrder; // The same refs, oldest first.
};

} // namespace qv
