// The calls about skins, boosters, the client settings, ads, the content packs, the store and the offers.

#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"

namespace qv {

using namespace platform;

namespace {

// Gives the same "1" and "0" as PostSwitch, which can send only a single field. The results are
// string literals, so the pointer stays valid.
const char* Switch(bool value) {
    return value ? "1" : "0";
}

} // namespace

void HttpWrapper::GetUserSkins(RecordCallback<UserSkinsDTO> callback) {
    QDebug::Log("HTTP GetUserSkins");
    Get(path_user_skins, WithRecord<UserSkinsDTO>(std::move(callback)));
}

void HttpWrapper::SetCurrentAvatarFrame(const std::string& skinId, RecordCallback<UserCurrentSkin> callback) {
    QDebug::Log("HTTP SetCurrentAvatarFrame");
    PostForm(path_skins_set_avatar_frame, {{"skin_id", skinId}}, WithRecord<UserCurrentSkin>(std::move(callback)));
}

// The slot is sent as decimal text without a range check. The answer is read as the same record as
// in GetUserBoosters.
void HttpWrapper::InstallBooster(int slot, const std::string& boosterId, RecordCallback<UserBoostersDTO> callback) {
    QDebug::Log("HTTP InstallBooster");
    PostForm(path_install_booster, {{"slot", std::to_string(slot)}, {"user_booster_id", boosterId}},
             WithRecord<UserBoostersDTO>(std::move(callback)));
}

// The final false leaves the session out, so this request does not depend on one. The lists of
// packs and of products are fetched in the same way.
void HttpWrapper::GetClientSettings(RecordCallback<ClientSettingsDTO> callback) {
    Get(path_settings, WithRecord<ClientSettingsDTO>(std::move(callback)), false);
}

void HttpWrapper::GetAdsReward(RecordCallback<AdsRewardDTO> callback) {
    Get(path_ads_reward, WithRecord<AdsRewardDTO>(std::move(callback)));
}

// Posts to the path that GetAdsReward reads with a GET, so the HTTP method alone separates looking
// at the reward from obtaining it. Both deliver the same record.
void HttpWrapper::ObtainAdsReward(RecordCallback<AdsRewardDTO> callback) {
    PostForm(path_ads_reward, {{"currency", "1"}}, WithRecord<AdsRewardDTO>(std::move(callback)));
}

void HttpWrapper::GetDLCList(RecordCallback<DlcPacksList> callback) {
    Get(path_dlc_list, WithRecord<DlcPacksList>(std::move(callback)), false);
}

void HttpWrapper::GetProductsList(RecordCallback<ServerProductList> callback) {
    Get(path_product_list, WithRecord<ServerProductList>(std::move(callback)), false);
}

void HttpWrapper::PurchaseInternalSkin(const std::string& codename, FlagCallback callback) {
    QDebug::Log("HTTP PurchaseInternalSkin");
    PostForm(path_purchase_internal_skin, {{"codename", codename}}, WithFlag(std::move(callback)));
}

// A count of 3 with priv true and anon false is posted as count=3, private=1, anon=0. The count is
// not checked here, so zero or a negative number would be sent too.
void HttpWrapper::PurchaseInternalGift(const std::string& codename, const std::string& receiverId, int count,
                                       bool priv, bool anon, FlagCallback callback) {
    QDebug::Log("HTTP PurchaseInternal");
    PostForm(path_purchase_gift,
             {{"product", codename},
              {"receiver_id", receiverId},
              {"count", std::to_string(count)},
              {"private", Switch(priv)},
              {"anon", Switch(anon)}},
             WithFlag(std::move(callback)));
}

// Shares its path with UpdateIOSAdid; the field name tells which platform the id belongs to.
void HttpWrapper::UpdateAndroidAdid(const std::string& adid, FlagCallback callback) {
    PostForm(path_purchase_adid, {{"adid_android", adid}}, WithFlag(std::move(callback)));
}

void HttpWrapper::UpdateIOSAdid(const std::string& adid, FlagCallback callback) {
    PostForm(path_purchase_adid, {{"adid_ios", adid}}, WithFlag(std::move(callback)));
}

void HttpWrapper::GetGamesCount(RecordCallback<GamesCount> callback) {
    Get(path_purchase_games, WithRecord<GamesCount>(std::move(callback)));
}

// The callback receives a list in every case: after a failed request it is a default-constructed
// one. Whether the request worked can therefore be told only from the result. The list is a
// temporary, so a callback that needs it later must copy it.
void HttpWrapper::OffersCurrent(std::function<void(const HttpResponseResult&, const UserSpecialOffersList&)> callback) {
    QDebug::Log("HTTP OffersCurrent");
    PostEmpty(path_offers_current, [callback = std::move(callback)](const HttpResponseResult& result) {
        if (callback)
            callback(result, result.Success ? UserSpecialOffersList(result.DataAsText.value_or(""))
                                            : UserSpecialOffersList());
    });
}

// The id is posted as "user_special_offer_id", so it has to be the user's own offer entry.
void HttpWrapper::OffersIncViews(const std::string& special_offer_id, FlagCallback callback) {
    QDebug::Log("HTTP OffersIncViews");
    PostForm(path_offers_inc_views, {{"user_special_offer_id", special_offer_id}}, WithFlag(std::move(callback)));
}

} // namespace qv
