#pragma once

#include "core/records/json/JsonNode.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {

// One item of the catalogue of any kind: a currency pack, booster, skin, cup, product pack, virtual gift or chat item.
struct ProductDescription {
    std::string Id;
    std::string Codename; // Also forms localisation terms and sprite names.
    std::string Category; // The array it came from: "currency_pack", "booster", "skin", "cup", "products_packs"...
    std::string NameRu;
    std::string NameEn;
    std::string NameKa;
    std::string DescriptionRu;
    std::string DescriptionEn;
    std::string DescriptionKa;
    std::string Image; // The address of a picture.
    bool Hidden = false;
    bool Deleted = false;
    int Priority = 0; // Lists sort by it, ascending.
    int Group = 0;
    bool Gift = false;
    int Coins = 0;
    int Chips = 0;
    int Gems = 0;
    int GemsCrossedOut = 0;
    int Size = 0;        // Uses of a counted booster.
    int Duration = 0;    // Hours.
    int RatingBonus = 0; // Percent.
    bool ProtectRegular = false;
    bool ProtectPromo = false;
    int Type = 0;         // Chat items: 0 phrase, 1 smile. Skins: the `SkinType`.
    bool Default = false; // A skin that every user may use.
    int SeriesMax = 0;    // 0: unlimited.
    int SeriesSold = 0;
    int LinkedGroup = 0;
    std::string LinkedSkin;
    bool Unavailable = false;            // Not read: the skins screens write it.
    std::vector<std::string> ProductIds; // Members of a product pack.
    std::string DlcPackId;               // The content pack that holds its picture.
    int PriceChips = 0;                  // No chips price unless above 0.
    int PriceGems = 0;                   // No gems price unless above 0.
    std::vector<std::string> Tags;       // Codenames of the chat tags it belongs to.

    ProductDescription() = default;
    explicit ProductDescription(const JsonNode& node, std::string category = {});

    bool HasTag(const std::string& tag) const { return std::find(Tags.begin(), Tags.end(), tag) != Tags.end(); }
};

} // namespace qv
