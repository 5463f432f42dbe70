#pragma once

#include "core/records/catalogue/CatalogueJson.h"

#include <string>

namespace qv {

// A tag that groups chat items, or virtual gifts, into the tabs of a picker.
struct ChatTag {
    static constexpr const char* Phrases = "phrases";
    static constexpr const char* Smiles = "smiles";
    static constexpr const char* VirtualGifts = "virtual_gifts";

    std::string Id;
    std::string Codename;
    std::string Icon; // A sprite of the smile or gift packs.
    int Priority = 0;
    std::string Type; // One of the three above.
    bool Hidden = false;

    ChatTag() = default;
    explicit ChatTag(const JsonNode& node)
        : Id(catalogue::TextOf(node, "id")), Codename(catalogue::TextOf(node, "codename")),
          Icon(catalogue::TextOf(node, "icon")), Priority(catalogue::IntOf(node, "priority")),
          Type(catalogue::TextOf(node, "type")), Hidden(catalogue::FlagOf(node, "hidden")) {}
};

} // namespace qv
