/*
 * Serves one catalogue held in memory through four service interfaces, so that callers can depend
 * on just the part they use. List getters and lookups read `_serverProductsList`, which is filled
 * from the preferences or by SetCatalogue. Apart from ChatTags, which copies, they give out
 * pointers or references into it that last only as long as that catalogue. The text methods need
 * no catalogue: they work from the item passed in and the current language.
 */
#pragma once

#include "core/managers/Manager.h"
#include "core/records/catalogue/ServerProductList.h"
#include "core/services/AchievementCatalogue.h"
#include "core/services/ChatCatalogue.h"
#include "core/services/ProductCatalogue.h"
#include "core/services/SkinCatalogue.h"

#include <optional>

namespace qv {

// A declaration is enough here, since the header only names the type in a reference parameter.
class HttpResponseResult;

// The product catalogue: the cached one at once, a fresh one from the back end soon after, and the skins the user
// owns after every sign-in. Lists are the catalogue's own and null while there is none.
class ProductListManager : public Manager,
                           public SkinCatalogue,
                           public ChatCatalogue,
                           public AchievementCatalogue,
                           public ProductCatalogue {
public:
    // The wait between OnInit and InvokeInit.
    static constexpr float InitDelay = 0.2f;
    // Used twice: before the first catalogue request and between sign-in and the skins request.
    // The first catalogue request therefore starts about 0.2 + 1 = 1.2 after OnInit.
    static constexpr float FetchDelay = 1;
    // The pause after a failed catalogue or skins request before the same request is sent again.
    static constexpr float RetryDelay = 5;

    ProductListManager() : Manager("ProductList Manager Init") {}

    // The scheduled steps.
    void InvokeInit();
    // Schedules itself again on failure, so a single call is enough to keep trying until a
    // catalogue arrives.
    void UpdateProducts();
    void UpdateUserSkins();
    // The sign-in result is not looked at; being called is the signal to schedule the skins
    // request.
    void OnAuthPassed(const HttpResponseResult& result);

    // Currency packs, boosters, product packs and virtual gifts, in this order; empty without a catalogue.
    const std::vector<ProductDescription>& PoductDescriptions();
    // Null means no catalogue, while a pointer to an empty vector means a catalogue without such
    // items. Callers need to test the pointer before they iterate.
    const std::vector<ProductDescription>* CurrencyPacks() const { return List(&ServerProductList::CurrencyPackList); }
    const std::vector<ProductDescription>* Skins() const override { return List(&ServerProductList::SkinList); }
    const std::vector<ProductDescription>* ChatSmiles() const override { return List(&ServerProductList::ChatSmiles); }
    const std::vector<ProductDescription>* ChatPhrases() const override {
        return List(&ServerProductList::ChatPhrases);
    }
    const std::vector<ProductDescription>* VirtualGifts() const override {
        return List(&ServerProductList::VirtualGifts);
    }
    const std::vector<ProductDescription>* Boosters() const { return List(&ServerProductList::BoosterList); }
    // Written out because List handles only vectors of ProductDescription.
    const std::vector<Achievement>* Achievements() const override {
        return _serverProductsList ? &_serverProductsList->AchievementList : nullptr;
    }
    // Unlike the list getters this returns copies, which stay usable after the catalogue is
    // replaced.
    std::optional<std::vector<ChatTag>> ChatTags(const std::string& type) const override;
    std::optional<std::vector<ChatTag>> ChatSmilesTags() const { return ChatTags(ChatTag::Smiles); }
    std::optional<std::vector<ChatTag>> ChatGiftsTags() const { return ChatTags(ChatTag::VirtualGifts); }
    std::optional<std::vector<ChatTag>> ChatPhrasesTags() const { return ChatTags(ChatTag::Phrases); }

    // The first match, or null.
    const ProductDescription* GetBooster(std::string_view boosterId) const override;
    const ProductDescription* GetUserVitrtualGift(std::string_view id) const override;
    const ProductDescription* GetCup(std::string_view cupId) const override;
    const ProductDescription* GetSkin(std::string_view codename) const;
    const ProductDescription* GetCurrencyPack(std::string_view codename) const;
    // Not const, because the first call may have to build the joined list.
    const ProductDescription* GetProductDescription(std::string_view codename) override;
    // Gives the store entry, which holds the category and codename, and not the item's
    // description.
    const StoreProduct* GetProduct(std::string_view codename) const override;
    // The id here is that of a StoreProduct, not the `Id` of the description that is returned.
    const ProductDescription* GetProductDescriptionByProductId(std::string_view id) const override;

    // Texts of items in the current language. The back end's own names and descriptions come escaped for rich text.
    static std::string GetNameLocalized(const ProductDescription& item);
    static std::string GetDescriptionLocalized(const ProductDescription& item);
    // This override and the three below let a holder of the interface alone reach the texts that
    // the static methods make.
    std::string GetLocalizedCupName(const ProductDescription& item) const override { return GetNameLocalized(item); }
    std::string GiftBoosterName(const ProductDescription& item) const override {
        return GetGiftBoosterNameLocalized(item);
    }
    std::string GiftCurrencyPackName(const ProductDescription& item) const override {
        return GetGiftCurrencyPacksNameLocalized(item);
    }
    std::string CurrencyPackDescription(const ProductDescription& item) const override {
        return GetCurrencyPacksDescriptionLocalized(item);
    }
    static std::string GetCurrencyPacksNameLocalized(const ProductDescription& item);
    static std::string GetCurrencyPacksDescriptionLocalized(const ProductDescription& item);
    static std::string GetGiftCurrencyPacksNameLocalized(const ProductDescription& item);
    static std::string GetSkinsNameLocalized(const ProductDescription& item);
    static std::string GetSkinsDescriptionLocalized(const ProductDescription& item);
    static std::string GetAchievementNameLocalized(const Achievement& achievement);
    static std::string GetAchievementDescriptionLocalized(const Achievement& achievement);
    static std::string GetBoosterNameLocalized(const ProductDescription& item);
    static std::string GetBoosterDescriptionLocalized(const ProductDescription& item);
    static std::string GetGiftBoosterNameLocalized(const ProductDescription& item);
    static std::string GetGiftBoosterDescriptionLocalized(const ProductDescription& item);
    // A translated booster text with "%{percent}", "%{size}" and "%{duration}" (in days) filled.
    static std::string FillBoosterPlaceholders(std::string text, const ProductDescription& item);

    // Makes a catalogue the current one and stores it.
    void SetCatalogue(const ServerProductList& catalogue);
    // Also true for a catalogue read from the preferences, so it does not show that a fetch has
    // succeeded.
    bool HasCatalogue() const { return _serverProductsList.has_value(); }

private:
    void OnInit(const ManagerArgs&) override;
    void DeclareMethods(platform::MethodTable& methods) const override;
    void ReadStored();

    // Takes the wanted list as a pointer to member, which keeps the check for a missing catalogue
    // in one place for the getters built on it.
    const std::vector<ProductDescription>* List(std::vector<ProductDescription> ServerProductList::*list) const {
        return _serverProductsList ? &(*_serverProductsList.*list) : nullptr;
    }

    // Empty until a stored or fetched catalogue arrives. Its `FullList` doubles as the cache of
    // the joined list, so a change to one of the joined lists has to clear it.
    std::optional<ServerProductList> _serverProductsList;
    // Keeps a repeated InvokeInit from adding a second sign-in handler.
    bool _subscribed = false;
};

} // namespace qv
