/*
 * Answers for the settings held in the preferences document, and corrects some of them as they are
 * read. Plain settings map straight to a key. Others store a default on their first read, which is
 * why those getters are not const. The language is chosen once from the localisation service and
 * then kept. Skins pass through CheckedSkin, which compares the stored codename with the catalogue
 * and the cached list of owned skins, and may write the standard one back.
 */
#include "core/preferences/UserPreferenceManager.h"

#include "core/managers/Managers.h"
#include "core/services/SkinCatalogue.h"
#include "platform/text/Localization.h"

#include <algorithm>
#include <cmath>

namespace qv {

using namespace platform;

namespace {

using Key = PreferencesDocument::Key;

constexpr Key GameIdKey{"game id"};
constexpr Key MusicEnabledKey{"music enabled"};
constexpr Key SoundsEnabledKey{"sounds enabled"};
constexpr Key QualityIndexKey{"quality"};
constexpr Key IsHapticEnabledKey{"haptic_enabled"};
constexpr Key IsInviteInfoShowedKey{"is_invite_info_showed"};
// The second text names the section object that holds the key; keys with one text sit at the top
// level.
constexpr Key SingleplayerEnabledKey{"enabled", "singleplayer"};
constexpr Key SingleplayerHasSaveKey{"hasSave", "singleplayer"};
constexpr Key SingleplayerGameOptionsKey{"gameOptions", "singleplayer"};
// These differ from the "music volume" and "sounds volume" that Reset fills, so on a fresh
// document both volumes start from the default in ReadVolume.
constexpr Key MusicVolumeKey{"music volume 2"};
constexpr Key SoundVolumeKey{"sounds volume 2"};
constexpr Key LanguageKey{"language"};
constexpr Key LastSendedLanguageKey{"last sended language"};
constexpr Key TableKey{"current table"};
constexpr Key CardBackKey{"current card back"};
constexpr Key DeckKey{"current deck"};

constexpr float FullPercent = 100;

// Turns the stored percent into a fraction: "40" reads as 0.4. An absent key is first stored as
// "50", so it reads as 0.5.
float ReadVolume(PreferencesDocument& document, Key key) {
    return static_cast<float>(document.WithDefault(key, "50").Int(key)) / FullPercent;
}

// Halves go to the even number.
int ToPercent(float volume) {
    // 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38. Anything above 1 is cut to
    // 100. Negative values and NaN fail the comparison and give 0, so the cast never meets a
    // number it cannot hold.
    return volume > 0 ? static_cast<int>(std::nearbyint(std::min(volume, 1.0f) * FullPercent)) : 0;
}

// A localisation already set to Georgian wins over the system's language. Otherwise three system
// languages lead to Russian and the rest to English.
QLanguage FirstLanguage() {
    const auto& localization = Service<Localization>();
    if (localization.CurrentLanguage() == "Georgian")
        return QLanguage::Georgian;
    const std::string& system = localization.SystemLanguage();
    return system == "Russian" || system == "Belarusian" || system == "Ukrainian" ? QLanguage::Russian
                                                                                  : QLanguage::English;
}

// Null if the managers, the catalogue or its list is not there. Callers must take that as "cannot
// tell yet", not as an empty catalogue, which would refuse every skin.
const std::vector<ProductDescription>* CatalogueSkins() {
    Managers* managers = Managers::Existing();
    const SkinCatalogue* catalogue = managers ? managers->Products<SkinCatalogue>() : nullptr;
    return catalogue ? catalogue->Skins() : nullptr;
}

bool MayUseSkin(const std::string& codename, const std::vector<ProductDescription>& catalogue,
                const UserSkinsDTO& owned) {
    // The skin has to be listed under this codename and be either a default one or owned by its
    // id. An owned skin that the catalogue no longer lists is refused.
    return std::ranges::any_of(catalogue, [&](const ProductDescription& skin) {
        return skin.Codename == codename &&
               (skin.Default || std::ranges::count(owned.List, skin.Id, &UserSkin::SkinId) > 0);
    });
}

} // namespace

std::string UserPreferenceManager::GameId() const {
    return _document.Text(GameIdKey);
}

void UserPreferenceManager::SetGameId(std::string_view id) {
    _document.SetText(GameIdKey, id);
}

bool UserPreferenceManager::MusicEnabled() const {
    return _document.Flag(MusicEnabledKey);
}

void UserPreferenceManager::SetMusicEnabled(bool enabled) {
    _document.SetFlag(MusicEnabledKey, enabled);
}

bool UserPreferenceManager::SoundsEnabled() const {
    return _document.Flag(SoundsEnabledKey);
}

void UserPreferenceManager::SetSoundsEnabled(bool enabled) {
    _document.SetFlag(SoundsEnabledKey, enabled);
}

int UserPreferenceManager::QualityIndex() const {
    return _document.Int(QualityIndexKey);
}

void UserPreferenceManager::SetQualityIndex(int index) {
    _document.SetInt(QualityIndexKey, index);
}

bool UserPreferenceManager::IsHapticEnabled() {
    // The first read writes "True" into the document, so haptics count as on until the user turns
    // them off.
    return _document.WithDefault(IsHapticEnabledKey, "True").Flag(IsHapticEnabledKey);
}

void UserPreferenceManager::SetHapticEnabled(bool enabled) {
    _document.SetFlag(IsHapticEnabledKey, enabled);
}

bool UserPreferenceManager::IsInviteInfoShowed() {
    return _document.WithDefault(IsInviteInfoShowedKey, "False").Flag(IsInviteInfoShowedKey);
}

void UserPreferenceManager::SetInviteInfoShowed(bool showed) {
    _document.SetFlag(IsInviteInfoShowedKey, showed);
}

bool UserPreferenceManager::SingleplayerEnabled() const {
    return _document.Flag(SingleplayerEnabledKey);
}

void UserPreferenceManager::SetSingleplayerEnabled(bool enabled) {
    _document.SetFlag(SingleplayerEnabledKey, enabled);
}

bool UserPreferenceManager::SingleplayerHasSave() const {
    return _document.Flag(SingleplayerHasSaveKey);
}

void UserPreferenceManager::SetSingleplayerHasSave(bool has) {
    _document.SetFlag(SingleplayerHasSaveKey, has);
}

std::string UserPreferenceManager::SingleplayerGameOptions() const {
    return _document.Text(SingleplayerGameOptionsKey);
}

void UserPreferenceManager::SetSingleplayerGameOptions(std::string_view options) {
    _document.SetText(SingleplayerGameOptionsKey, options);
}

float UserPreferenceManager::MusicVolume() {
    return ReadVolume(_document, MusicVolumeKey);
}

void UserPreferenceManager::SetMusicVolume(float volume) {
    _document.SetInt(MusicVolumeKey, ToPercent(volume));
}

float UserPreferenceManager::SoundVolume() {
    return ReadVolume(_document, SoundVolumeKey);
}

void UserPreferenceManager::SetSoundVolume(float volume) {
    _document.SetInt(SoundVolumeKey, ToPercent(volume));
}

QLanguage UserPreferenceManager::CurrentLanguage() {
    // An absent name, or one that is no QLanguage, falls through to the first choice. That choice
    // is stored, so a later change of the system's language does not alter it.
    if (const auto stored = ParseEnum<QLanguage>(_document.Text(LanguageKey)))
        return *stored;
    const QLanguage chosen = FirstLanguage();
    SetCurrentLanguage(chosen);
    return chosen;
}

void UserPreferenceManager::SetCurrentLanguage(QLanguage language) {
    _document.SetText(LanguageKey, EnumName(language));
    ApplyStoredLanguage();
}

// Also called by Load for a kept document. After a reset there is no language key, so the
// localisation stays as it is until CurrentLanguage makes the first choice.
void UserPreferenceManager::ApplyStoredLanguage() const {
    if (const auto stored = ParseEnum<QLanguage>(_document.Text(LanguageKey)))
        Service<Localization>().SetCurrentLanguage(EnumName(*stored));
}

QLanguage UserPreferenceManager::LastSendedLanguage() {
    const std::string name = _document.WithDefault(LastSendedLanguageKey, "None").Text(LastSendedLanguageKey);
    // A stored name that does not parse reads as None but is left in the document.
    return ParseEnum<QLanguage>(name).value_or(QLanguage::None);
}

void UserPreferenceManager::SetLastSendedLanguage(QLanguage language) {
    _document.SetText(LastSendedLanguageKey, EnumName(language));
}

std::string UserPreferenceManager::CurrentTable() {
    return CheckedSkin(TableKey, "table_standard");
}

void UserPreferenceManager::SetCurrentTable(std::string_view codename) {
    _document.SetText(TableKey, codename);
}

// The card back of the deck in use is free with it.
std::string UserPreferenceManager::CurrentCardBack() {
    // A deck never chosen is the standard one; reading it leaves no default behind.
    const std::string deck = _document.Text(DeckKey).empty() ? std::string("deck_standard") : CurrentDeck();
    // CurrentDeck may just have put the standard deck back, so the link belongs to the deck that
    // is left after that check. It stays empty without a catalogue or when the deck is not listed,
    // and then no card back is free.
    std::string linked;
    if (const auto* catalogue = CatalogueSkins()) {
        const auto found = std::ranges::find(*catalogue, deck, &ProductDescription::Codename);
        if (found != catalogue->end())
            linked = found->LinkedSkin;
    }
    return CheckedSkin(CardBackKey, DefaultCardBack, linked);
}

void UserPreferenceManager::SetCurrentCardBack(std::string_view codename) {
    _document.SetText(CardBackKey, codename);
}

std::string UserPreferenceManager::CurrentDeck() {
    return CheckedSkin(DeckKey, "deck_standard");
}

void UserPreferenceManager::SetCurrentDeck(std::string_view codename) {
    _document.SetText(DeckKey, codename);
}

std::string UserPreferenceManager::CheckedSkin(Key key, std::string_view standard, std::string_view alsoFree) {
    const std::string codename = _document.WithDefault(key, standard).Text(key);
    const auto* catalogue = CatalogueSkins();
    // The owned skins are read from the device store, so they are fetched only when there is a
    // catalogue to compare them with.
    const auto owned = catalogue ? UserSkins() : std::nullopt;
    // While either cache is missing the choice stands unchecked. Suppose the table "gold" is
    // listed with id 7, is no default, and only skin 3 is owned: MayUseSkin says no, and
    // "table_standard" is stored and returned. The standard skin needs no entry in the catalogue;
    // if refused, it is just written over itself.
    if (owned && !(!alsoFree.empty() && codename == alsoFree) && !MayUseSkin(codename, *catalogue, *owned))
        _document.SetText(key, standard);
    // Read again, since `codename` still holds the refused skin after a correction.
    return _document.Text(key);
}

} // namespace qv
