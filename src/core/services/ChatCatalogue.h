#pragma once

#include "core/records/catalogue/ChatTag.h"
#include "core/records/catalogue/ProductDescription.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

// What the table chat needs of the catalogue manager: `Managers::Instance()->Products<ChatCatalogue>()`.
class ChatCatalogue {
public:
    virtual ~ChatCatalogue() = default;

    // Null while no catalogue is known.
    virtual const std::vector<ProductDescription>* ChatPhrases() const = 0;
    virtual const std::vector<ProductDescription>* ChatSmiles() const = 0;
    virtual const std::vector<ProductDescription>* VirtualGifts() const = 0;

    // The tags of one type (`ChatTag::Phrases` and the others), by priority; none while no catalogue is known.
    virtual std::optional<std::vector<ChatTag>> ChatTags(const std::string& type) const = 0;

    // The translations of "Chat/" and "VirtualGifts/" followed by the codename.
    static std::string GetChatNameLocalized(const ProductDescription& product);
    static std::string GetVirtualGiftsNameLocalized(const ProductDescription& product);
};

} // namespace qv
