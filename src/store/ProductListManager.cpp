/*
 * Keeps the product catalogue current and answers lookups and text requests from it. OnInit reads
 * the stored copy and schedules InvokeInit, which subscribes to sign-in and schedules
 * UpdateProducts; a good reply goes to SetCatalogue, a bad one schedules another try. Sign-in
 * leads to UpdateUserSkins, whose result goes to the preferences and not into this class. Pointers
 * from the lookups lead into `_serverProductsList`, so they must not be kept across a change of
 * catalogue.
 */
#include "store/ProductListManager.h"

#include "accounts/AuthManager.h"
#include "backend/http/HttpWrapper.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/base/Log.h"
#include "platform/text/Localization.h"
#include "platform/ui/text/RichText.h"

namespace qv {

using namespace platform;

namespace {

// Scans from the front and returns the first item whose `key` member equals `value`, so with
// duplicates the earlier one wins. A null list counts as no match. The result points into the
// vector and holds only while that vector is unchanged.
template <class Item>
const Item* FindBy(const std::vector<Item>* items, std::string_view value, std::string Item::*key) {
    if (items)
        for (const Item& item : *items)
            if (item.*key == value)
                return &item;
    return nullptr;
}

std::string ReplaceAll(std::string text, std::string_view placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the placeholder is
    // not expanded again and the loop ends. With the value "10", "+%{percent}%" becomes "+10%".
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace

void ProductListManager::OnInit(const ManagerArgs&) {
    // Read before any delay, so lookups can work from the stored catalogue while the fresh one is
    // still to come.
    ReadStored();
    Invoke("InvokeInit", InitDelay);
}

// The delayed steps and the retries are started by these names, which must equal the strings given
// to Invoke.
void ProductListManager::DeclareMethods(MethodTable& methods) const {
    Manager::DeclareMethods(methods);
    methods.Add("InvokeInit", &ProductListManager::InvokeInit);
    methods.Add("UpdateProducts", &ProductListManager::UpdateProducts);
    methods.Add("UpdateUserSkins", &ProductListManager::UpdateUserSkins);
}

void ProductListManager::ReadStored() {
    UserPreferenceManager* preferences = Managers::Instance()->Preferences();
    // When nothing is stored, the current catalogue is left as it is.
    if (preferences && preferences->HasServerProductList())
        if (auto stored = preferences->GetServerProductList())
            _serverProductsList = std::move(stored);
}

void ProductListManager::InvokeInit() {
    // The flag is set only after a real subscription, so a call that finds no AuthManager leaves
    // the way open for a later one, and a repeated call does not add a second handler.
    if (!_subscribed)
        if (AuthManager* auth = Managers::Instance()->Auth()) {
            auth->PassedAuthorization.Subscribe(this, &ProductListManager::OnAuthPassed);
            _subscribed = true;
        }
    // A second reading covers a start in which the preferences were not yet available to OnInit.
    ReadStored();
    Invoke("UpdateProducts", FetchDelay);
}

void ProductListManager::UpdateProducts() {
    Ref<ProductListManager> self = this;
    Managers::Instance()->Http()->GetProductsList(
        [self](const HttpResponseResult& result, const std::optional<ServerProductList>& catalogue) {
            if (!self)
                return;
            // A reply that succeeds without a catalogue counts as a failure. Failures schedule
            // this method again after RetryDelay, with no limit on the number of tries, and the
            // old catalogue stays in use meanwhile.
            if (result.Success && catalogue)
                self->SetCatalogue(*catalogue);
            else
                self->Invoke("UpdateProducts", RetryDelay);
        });
}

void ProductListManager::OnAuthPassed(const HttpResponseResult&) {
    Invoke("UpdateUserSkins", FetchDelay);
}

// Follows the same retry pattern as UpdateProducts, but hands the result straight to the
// preferences.
void ProductListManager::UpdateUserSkins() {
    Ref<ProductListManager> self = this;
    Managers::Instance()->Http()->GetUserSkins(
        [self](const HttpResponseResult& result, const std::optional<UserSkinsDTO>& skins) {
            if (!self)
                return;
            if (result.Success && skins)
                Managers::Instance()->Preferences()->SetUserSkins(*skins);
            else
                self->Invoke("UpdateUserSkins", RetryDelay);
        });
}

void ProductListManager::SetCatalogue(const ServerProductList& catalogue) {
    _serverProductsList = catalogue;
    // `FullList` is the joined list that PoductDescriptions builds on demand. Clearing it makes
    // the next call join the new lists; a list that came along with the argument would otherwise
    // be returned as it is.
    _serverProductsList->FullList.reset();
    Managers::Instance()->Preferences()->SetServerProductList(catalogue);
}

const std::vector<ProductDescription>& ProductListManager::PoductDescriptions() {
    // A static empty vector, so the returned reference stays valid after the call.
    static const std::vector<ProductDescription> None;
    if (!_serverProductsList)
        return None;
    ServerProductList& catalogue = *_serverProductsList;
    // The lists are joined on the first call and the result is kept until the catalogue is
    // replaced. With 3 currency packs, 2 boosters, 1 product pack and 4 gifts it has 10 entries,
    // the first gift at index 6. The entries are copies, so their addresses differ from those in
    // the separate lists.
    if (!catalogue.FullList) {
        std::vector<ProductDescription>& full = catalogue.FullList.emplace();
        for (const auto* list : {&catalogue.CurrencyPackList, &catalogue.BoosterList, &catalogue.ProductsPacksList,
                                 &catalogue.VirtualGifts})
            full.insert(full.end(), list->begin(), list->end());
    }
    return *catalogue.FullList;
}

// An empty optional means there is no catalogue; an empty vector means the catalogue has no tag of
// this type.
std::optional<std::vector<ChatTag>> ProductListManager::ChatTags(const std::string& type) const {
    if (!_serverProductsList)
        return std::nullopt;
    std::vector<ChatTag> tags;
    for (const ChatTag& tag : _serverProductsList->ChatTags)
        if (tag.Type == type)
            tags.push_back(tag);
    return tags;
}

const ProductDescription* ProductListManager::GetBooster(std::string_view boosterId) const {
    return FindBy(Boosters(), boosterId, &ProductDescription::Id);
}

const ProductDescription* ProductListManager::GetUserVitrtualGift(std::string_view id) const {
    return FindBy(VirtualGifts(), id, &ProductDescription::Id);
}

const ProductDescription* ProductListManager::GetCup(std::string_view cupId) const {
    return FindBy(List(&ServerProductList::CupList), cupId, &ProductDescription::Id);
}

// Skins and currency packs are found by codename, whereas boosters, gifts and cups are found by
// id.
const ProductDescription* ProductListManager::GetSkin(std::string_view codename) const {
    return FindBy(Skins(), codename, &ProductDescription::Codename);
}

const ProductDescription* ProductListManager::GetCurrencyPack(std::string_view codename) const {
    return FindBy(CurrencyPacks(), codename, &ProductDescription::Codename);
}

// Searches the joined list, so a codename found only among skins or cups gives null. If two lists
// share a codename, the order of joining decides: a currency pack comes before a booster.
const ProductDescription* ProductListManager::GetProductDescription(std::string_view codename) {
    if (!_serverProductsList)
        return nullptr;
    return FindBy(&PoductDescriptions(), codename, &ProductDescription::Codename);
}

const StoreProduct* ProductListManager::GetProduct(std::string_view codename) const {
    return _serverProductsList ? FindBy(&_serverProductsList->Products, codename, &StoreProduct::Codename) : nullptr;
}

// Works in two steps: the id finds a store product, whose category picks the list in which its
// codename is then looked up. A product with id "7", category "booster" and codename "b1" leads to
// the entry "b1" of `BoosterList`.
const ProductDescription* ProductListManager::GetProductDescriptionByProductId(std::string_view id) const {
    if (!_serverProductsList)
        return nullptr;
    const ServerProductList& catalogue = *_serverProductsList;
    for (const StoreProduct& product : catalogue.Products) {
        if (product.Id != id)
            continue;
        const std::vector<ProductDescription>* list = nullptr;
        if (product.Category == "currency_pack")
            list = &catalogue.CurrencyPackList;
        else if (product.Category == "booster")
            list = &catalogue.BoosterList;
        else if (product.Category == "skin")
            list = &catalogue.SkinList;
        else if (product.Category == "products_pack")
            list = &catalogue.ProductsPacksList;
        else if (product.Category == "cup")
            list = &catalogue.CupList;
        else
            return nullptr;
        // When the list lacks the codename, the loop goes on to a later product with the same id.
        // A category without a list above ends the search at once.
        if (const ProductDescription* found = FindBy(list, product.Codename, &ProductDescription::Codename))
            return found;
    }
    return nullptr;
}

// Picks the text by the current language and escapes it, so that characters with a meaning in rich
// text are shown and not read as markup. `QLanguage::None` gives an empty string.
std::string ProductListManager::GetNameLocalized(const ProductDescription& item) {
    switch (Managers::Instance()->Preferences()->CurrentLanguage()) {
    case QLanguage::Russian:
        return EscapeRichText(item.NameRu);
    case QLanguage::English:
        return EscapeRichText(item.NameEn);
    case QLanguage::Georgian:
        return EscapeRichText(item.NameKa);
    case QLanguage::None:
        break;
    }
    return {};
}

std::string ProductListManager::GetDescriptionLocalized(const ProductDescription& item) {
    switch (Managers::Instance()->Preferences()->CurrentLanguage()) {
    case QLanguage::Russian:
        return EscapeRichText(item.DescriptionRu);
    case QLanguage::English:
        return EscapeRichText(item.DescriptionEn);
    case QLanguage::Georgian:
        return EscapeRichText(item.DescriptionKa);
    case QLanguage::None:
        break;
    }
    return {};
}

// The translation key is built from the codename: "pack1" gives "CurrencyPacks/pack1_name". The
// skin, achievement and booster texts use the same pattern under their own prefixes.
std::string ProductListManager::GetCurrencyPacksNameLocalized(const ProductDescription& item) {
    return Translate("CurrencyPacks/" + item.Codename + "_name");
}

std::string ProductListManager::GetCurrencyPacksDescriptionLocalized(const ProductDescription& item) {
    return Translate("CurrencyPacks/" + item.Codename + "_description");
}

// Gift texts have keys of their own, so "pack1" becomes "CurrencyPacks/gift_pack1_name".
std::string ProductListManager::GetGiftCurrencyPacksNameLocalized(const ProductDescription& item) {
    return Translate("CurrencyPacks/gift_" + item.Codename + "_name");
}

std::string ProductListManager::GetSkinsNameLocalized(const ProductDescription& item) {
    return Translate("Skins/" + item.Codename + "_name");
}

std::string ProductListManager::GetSkinsDescriptionLocalized(const ProductDescription& item) {
    return Translate("Skins/" + item.Codename + "_description");
}

std::string ProductListManager::GetAchievementNameLocalized(const Achievement& achievement) {
    return Translate("Achievements/" + achievement.Codename + "_name");
}

std::string ProductListManager::GetAchievementDescriptionLocalized(const Achievement& achievement) {
    return Translate("Achievements/" + achievement.Codename + "_description");
}

// The placeholders are filled after translation, because they stand in the translated text and not
// in the key.
std::string ProductListManager::GetBoosterNameLocalized(const ProductDescription& item) {
    return FillBoosterPlaceholders(Translate("Boosters/" + item.Codename + "_name"), item);
}

std::string ProductListManager::GetBoosterDescriptionLocalized(const ProductDescription& item) {
    return FillBoosterPlaceholders(Translate("Boosters/" + item.Codename + "_description"), item);
}

std::string ProductListManager::GetGiftBoosterNameLocalized(const ProductDescription& item) {
    return FillBoosterPlaceholders(Translate("Boosters/gift_" + item.Codename + "_name"), item);
}

std::string ProductListManager::GetGiftBoosterDescriptionLocalized(const ProductDescription& item) {
    return FillBoosterPlaceholders(Translate("Boosters/gift_" + item.Codename + "_description"), item);
}

std::string ProductListManager::FillBoosterPlaceholders(std::string text, const ProductDescription& item) {
    constexpr int HoursADay = 24;
    // `Duration` counts hours and the division drops the remainder: 72 gives 3 days and 36 gives
    // 1. Zero and negative values skip the division and appear as they are.
    const int days = item.Duration > 0 ? item.Duration / HoursADay : item.Duration;
    text = ReplaceAll(std::move(text), "%{percent}", std::to_string(item.RatingBonus));
    text = ReplaceAll(std::move(text), "%{size}", std::to_string(item.Size));
    return ReplaceAll(std::move(text), "%{duration}", std::to_string(days));
}

} // namespace qv
