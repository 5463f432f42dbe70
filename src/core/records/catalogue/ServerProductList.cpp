#include "core/records/catalogue/ServerProductList.h"

#include <algorithm>

namespace qv {

namespace {

template <class Item>
void SortByPriority(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.Priority < b.Priority; });
}

} // namespace

ServerProductList::ServerProductList(std::string_view text) : RawRecord(text) {
    const JsonNode root = JsonNode::Parse(text);
    SkinList = root.List<ProductDescription>("skins");
    VirtualGifts = root.List<ProductDescription>("virtual_gifts");
    AchievementList = root.List<Achievement>("achievements");
    constexpr int Phrase = 0;
    constexpr int Smile = 1;
    for (ProductDescription& item : root.List<ProductDescription>("chat")) {
        if (item.Hidden)
            continue;
        if (item.Type == Phrase)
            ChatPhrases.push_back(std::move(item));
        else if (item.Type == Smile)
            ChatSmiles.push_back(std::move(item));
    }
    for (ChatTag& tag : root.List<ChatTag>("chat_tags"))
        if (!tag.Hidden)
            ChatTags.push_back(std::move(tag));
    SortByPriority(ChatPhrases);
    SortByPriority(ChatSmiles);
    SortByPriority(VirtualGifts);
    SortByPriority(ChatTags);
}

} // namespace qv
