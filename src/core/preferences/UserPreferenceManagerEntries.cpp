/*
 * Reads and writes the values that have their own keys in the device store, outside the
 * preferences document. Nothing is cached here, so a getter sees the latest write of any setter.
 * Records travel as text through ReadRecord and their ToString, numbers with a default through
 * IntStoringDefault, and the recent chat items through RecentList as JSON arrays. No setter
 * flushes the store; that is left to Save.
 */
#include "core/preferences/UserPreferenceManager.h"

#include "core/records/json/JsonWriter.h"
#include "core/text/ParseHelper.h"
#include "platform/Engine.h"
#include "platform/data/KeyValueStore.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

// These texts name what devices already hold. Changing one leaves the old value behind under its
// former name, and the entry reads as absent.
constexpr std::string_view SessionKey = "session";
constexpr std::string_view UserRatingKey = "user rating";
constexpr std::string_view ServerProductListKey = "server product list";
constexpr std::string_view DlcListKey = "dlc list";
constexpr std::string_view UserSkinsKey = "user skins";
constexpr std::string_view ProfileKey = "ios keychain key";
constexpr std::string_view AuthPlatformKey = "current auth platform";
constexpr std::string_view SingleplayerSaveKey = "singleplayer save";
constexpr std::string_view LastTokenUpdateKey = "last token update";
constexpr std::string_view LastTokenDigestKey = "last token digest";
constexpr std::string_view LicenseTermsVersionKey = "license terms version";
constexpr std::string_view RateAppShowCounterKey = "rate app show counter";
constexpr std::string_view LastRatingGameResultKey = "last rating game result";
constexpr std::string_view RatingGameWinCounterKey = "rating game win counter";
constexpr std::string_view RatingGameCounterKey = "rating game counter";
constexpr std::string_view CardsSortingKey = "cards sorting";
constexpr std::string_view ScoreListTypeKey = "score list type";
constexpr std::string_view CardsSortingGroupsKey = "cards sorting groups";

// Old enough for the push token to be sent at once.
constexpr std::chrono::hours FirstTokenAge{48};

// Looked up on each call, so the constexpr lists below need not hold a reference to the store.
KeyValueStore& Store() {
    return Service<KeyValueStore>();
}

// Record must be constructible from the stored text. Nullopt means only that the key is absent; a
// damaged text still goes to the record's constructor, which has to cope with it.
template <class Record>
std::optional<Record> ReadRecord(std::string_view key) {
    return Store().HasKey(key) ? std::optional(Record(Store().GetString(key))) : std::nullopt;
}

// Once read, the default is an ordinary stored value. Giving a getter another default later
// therefore does not reach devices that have already asked for the entry.
int IntStoringDefault(std::string_view key, int initial) {
    if (!Store().HasKey(key))
        Store().SetInt(key, initial);
    return Store().GetInt(key, initial);
}

// A list of ids without repeats, kept whole in the store. The object itself holds just the key and
// the limit, so it can be a constant.
struct RecentList {
    std::string_view Key;
    std::size_t Limit;

    // Does not cut to Limit: after the limit is lowered, a longer stored list comes back in full
    // until the next Add.
    std::vector<std::string> Read() const {
        std::vector<std::string> ids;
        for (const JsonNode& id : JsonNode::Parse(Store().GetString(Key)).Elements())
            ids.push_back(id.AsText());
        return ids;
    }

    // With a limit of 6 and a, b, c, d, e, f stored, adding c gives c, a, b, d, e, f. Adding g to
    // the stored list instead gives g, a, b, c, d, e, and f drops out.
    void Add(const std::string& id) const {
        std::vector<std::string> ids = Read();
        // Taken out first, so that an item sent again moves to the front and does not use up a
        // second place.
        std::erase(ids, id);
        ids.insert(ids.begin(), id);
        // The smaller of the two sizes is needed because resize to the bare limit would pad a
        // short list with empty ids.
        ids.resize(std::min(ids.size(), Limit));
        Store().SetString(Key, CompactJson(ids));
    }
};

// The keys differ, so an id used in one list does not disturb the others.
constexpr RecentList RecentPhrases{"last_phrases_list", 6};
constexpr RecentList RecentSmiles{"last_smiles_list", 32};
constexpr RecentList RecentGifts{"last_gifts_list", 32};

} // namespace

QSession UserPreferenceManager::Session() const {
    // An absent entry gives a default session, so the result alone does not tell whether one was
    // stored; HasSession does.
    return ReadRecord<QSession>(SessionKey).value_or(QSession());
}

void UserPreferenceManager::SetSession(const QSession& session) {
    Store().SetString(SessionKey, session.ToString());
}

bool UserPreferenceManager::HasSession() const {
    return Store().HasKey(SessionKey);
}

void UserPreferenceManager::SetHasSession(bool has) {
    if (!has)
        Store().DeleteKey(SessionKey);
}

UserRating UserPreferenceManager::GetUserRating() const {
    return ReadRecord<UserRating>(UserRatingKey).value_or(UserRating());
}

void UserPreferenceManager::SetUserRating(const std::optional<UserRating>& rating) {
    // No rating removes the entry instead of storing an empty one, so HasUserRating turns false
    // and GetUserRating falls back to a default record.
    if (rating)
        Store().SetString(UserRatingKey, rating->ToString());
    else
        Store().DeleteKey(UserRatingKey);
}

bool UserPreferenceManager::HasUserRating() const {
    return Store().HasKey(UserRatingKey);
}

void UserPreferenceManager::SetHasUserRating(bool has) {
    if (!has)
        Store().DeleteKey(UserRatingKey);
}

std::optional<ServerProductList> UserPreferenceManager::GetServerProductList() const {
    // Nullopt is passed on here, unlike in Session and GetUserRating, so callers can tell a
    // missing catalogue from an empty one.
    return ReadRecord<ServerProductList>(ServerProductListKey);
}

void UserPreferenceManager::SetServerProductList(const ServerProductList& catalogue) {
    Store().SetString(ServerProductListKey, catalogue.ToString());
}

bool UserPreferenceManager::HasServerProductList() const {
    return Store().HasKey(ServerProductListKey);
}

std::optional<DlcPacksList> UserPreferenceManager::DlcList() const {
    return ReadRecord<DlcPacksList>(DlcListKey);
}

void UserPreferenceManager::SetDlcList(const DlcPacksList& packs) {
    Store().SetString(DlcListKey, packs.ToString());
}

std::optional<UserSkinsDTO> UserPreferenceManager::UserSkins() const {
    // CheckedSkin relies on nullopt for an absent entry: it then leaves the chosen skin alone. An
    // empty list instead would make it refuse every skin that is neither a default nor free with
    // the deck.
    return ReadRecord<UserSkinsDTO>(UserSkinsKey);
}

void UserPreferenceManager::SetUserSkins(const UserSkinsDTO& skins) {
    Store().SetString(UserSkinsKey, skins.ToString());
}

bool UserPreferenceManager::HasUserSkins() const {
    return Store().HasKey(UserSkinsKey);
}

std::optional<std::string> UserPreferenceManager::CurrentProfileKey() const {
    return ReadRecord<std::string>(ProfileKey);
}

void UserPreferenceManager::SetCurrentProfileKey(std::string key) {
    Store().SetString(ProfileKey, std::move(key));
}

AuthType UserPreferenceManager::CurrentAuthPlatform() const {
    // The entry is the enumerator's number, cast back without a range check. Renumbering AuthType
    // would change the meaning of what devices hold.
    return static_cast<AuthType>(Store().GetInt(AuthPlatformKey));
}

void UserPreferenceManager::SetCurrentAuthPlatform(AuthType type) {
    Store().SetInt(AuthPlatformKey, static_cast<int>(type));
}

std::string UserPreferenceManager::SingleplayerSave() const {
    return Store().GetString(SingleplayerSaveKey);
}

void UserPreferenceManager::SetSingleplayerSave(std::string save) {
    Store().SetString(SingleplayerSaveKey, std::move(save));
}

void UserPreferenceManager::SetSingleplayerSave(platform::SharedText save) {
    // Writes the same entry as the overload for plain strings, so the later of the two calls wins.
    Store().SetString(SingleplayerSaveKey, std::move(save));
}

DateTime UserPreferenceManager::LastTokenUpdate() {
    // A first read at noon on the 10th stores noon on the 8th. Later reads return that same
    // moment, so the age keeps growing until the setter is called.
    if (!Store().HasKey(LastTokenUpdateKey))
        SetLastTokenUpdate(Service<Clock>().UtcNow() - FirstTokenAge);
    // Decoding the stored text even on the first read gives that call the same value as later
    // ones, whatever precision the text keeps.
    return ParseHelper::DecodeDateTime(Store().GetString(LastTokenUpdateKey));
}

void UserPreferenceManager::SetLastTokenUpdate(DateTime utc) {
    Store().SetString(LastTokenUpdateKey, ParseHelper::EncodeDateTime(utc));
}

std::string UserPreferenceManager::LastTokenDigest() const {
    return Store().HasKey(LastTokenDigestKey) ? Store().GetString(LastTokenDigestKey) : std::string();
}

void UserPreferenceManager::SetLastTokenDigest(const std::string& digest) {
    Store().SetString(LastTokenDigestKey, digest);
}

int UserPreferenceManager::LicenseTermsVersion() {
    // Starting from -1 keeps "never set" apart from a stored version 0.
    return IntStoringDefault(LicenseTermsVersionKey, -1);
}

void UserPreferenceManager::SetLicenseTermsVersion(int version) {
    Store().SetInt(LicenseTermsVersionKey, version);
}

int UserPreferenceManager::RateAppShowCounter() {
    return IntStoringDefault(RateAppShowCounterKey, 0);
}

void UserPreferenceManager::SetRateAppShowCounter(int count) {
    Store().SetInt(RateAppShowCounterKey, count);
}

int UserPreferenceManager::LastRatingGameResult() {
    return IntStoringDefault(LastRatingGameResultKey, 0);
}

void UserPreferenceManager::SetLastRatingGameResult(int place) {
    Store().SetInt(LastRatingGameResultKey, place);
}

int UserPreferenceManager::RatingGameWinCounter() {
    return IntStoringDefault(RatingGameWinCounterKey, 0);
}

void UserPreferenceManager::SetRatingGameWinCounter(int count) {
    Store().SetInt(RatingGameWinCounterKey, count);
}

int UserPreferenceManager::RatingGameCounter() {
    return IntStoringDefault(RatingGameCounterKey, 0);
}

void UserPreferenceManager::SetRatingGameCounter(int count) {
    Store().SetInt(RatingGameCounterKey, count);
}

int UserPreferenceManager::CardsSorting() {
    return IntStoringDefault(CardsSortingKey, 0);
}

void UserPreferenceManager::SetCardsSorting(int mode) {
    Store().SetInt(CardsSortingKey, mode);
}

int UserPreferenceManager::ScoreListType() {
    // Starts from 1, where the sorting mode and the counters start from 0.
    return IntStoringDefault(ScoreListTypeKey, 1);
}

void UserPreferenceManager::SetScoreListType(int style) {
    Store().SetInt(ScoreListTypeKey, style);
}

bool UserPreferenceManager::CardsSortingGroups() {
    // The default 1 means grouped. The setter stores 1 or 0, and a number below 1 reads as false.
    return IntStoringDefault(CardsSortingGroupsKey, 1) > 0;
}

void UserPreferenceManager::SetCardsSortingGroups(bool grouped) {
    Store().SetInt(CardsSortingGroupsKey, grouped ? 1 : 0);
}

std::vector<std::string> UserPreferenceManager::LastChatPhrases() const {
    return RecentPhrases.Read();
}

void UserPreferenceManager::AddLastChatPhrase(const std::string& id) {
    RecentPhrases.Add(id);
}

std::vector<std::string> UserPreferenceManager::LastChatSmiles() const {
    return RecentSmiles.Read();
}

void UserPreferenceManager::AddLastChatSmile(const std::string& id) {
    // The 33rd different smile drops the one that was sent longest ago.
    RecentSmiles.Add(id);
}

std::vector<std::string> UserPreferenceManager::LastChatGifts() const {
    return RecentGifts.Read();
}

void UserPreferenceManager::AddLastChatGift(const std::string& id) {
    RecentGifts.Add(id);
}

} // namespace qv
