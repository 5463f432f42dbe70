/*
 * Splits the catalogue text into typed lists, and filters and sorts some of them on the way. Every
 * descriptive item passes through one helper that stamps it with its category; chat items are then
 * divided by type into phrases and smiles. Lists that are not sorted here keep the order of the
 * text.
 */
#include "core/records/catalogue/ServerProductList.h"

#include <algorithm>

namespace qv {

namespace {

template <class Item>
void SortByPriority(std::vector<Item>& items) {
    // Lowest first. The sort is not stable, so items of equal priority may come out in either
    // order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.Priority < b.Priority; });
}

// The key names the array to read and the category is what each item carries; they can differ, as
// with "boosters" and "booster".
std::vector<ProductDescription> Items(const JsonNode& root, std::string_view key, const char* category) {
    std::vector<ProductDescription> items;
    for (const JsonNode& element : root[key].Elements())
        items.emplace_back(element, category);
    return items;
}

} // namespace

ServerProductList::ServerProductList(std::string_view text) : RawRecord(text) {
    const JsonNode root = JsonNode::Parse(text);
    Products = root.List<StoreProduct>("products");
    CurrencyPackList = Items(root, "currency_packs", "currency_pack");
    BoosterList = Items(root, "boosters", "booster");
    SkinList = Items(root, "skins", "skin");
    CupList = Items(root, "cups", "cup");
    ProductsPacksList = Items(root, "products_packs", "products_packs");
    VirtualGifts = Items(root, "virtual_gifts", "virtual_gifts");
    constexpr int Phrase = 0;
    constexpr int Smile = 1;
    // The loop owns this temporary list, so its items can be moved out instead of copied.
    for (ProductDescription& item : Items(root, "chat", "chat")) {
        if (item.Hidden)
            continue;
        // An item of another type lands in neither list.
        if (item.Type == Phrase)
            ChatPhrases.push_back(std::move(item));
        else if (item.Type == Smile)
            ChatSmiles.push_back(std::move(item));
    }
    SortByPriority(BoosterList);
    std::erase_if(BoosterList, [](const ProductDescription& booster) { return booster.Hidden; });
    SortByPriority(ChatPhrases);
    SortByPriority(ChatSmiles);
    // Hidden gifts are kept, unlike hidden boosters, so code that offers them must check Hidden
    // itself.
    SortByPriority(VirtualGifts);
    AchievementList = root.List<Achievement>("achievements");
    for (ChatTag& tag : root.List<ChatTag>("chat_tags"))
        if (!tag.Hidden)
            ChatTags.push_back(std::move(tag));
    SortByPriority(ChatTags);
}

} // namespace qv
