/*
 * Fills one catalogue item from its JSON object. The same reader serves items of different kinds,
 * so members that a kind does not have simply end up empty, false or 0. Tags are plain strings,
 * whereas the members of a product pack are objects from which only the product id is kept.
 */
#include "core/records/catalogue/ProductDescription.h"

#include "core/records/catalogue/CatalogueJson.h"

namespace qv {

using namespace catalogue;

// The category is not read from the node: the caller passes it, knowing which array the element
// came from.
ProductDescription::ProductDescription(const JsonNode& node, std::string category)
    : Id(TextOf(node, "id")), Codename(TextOf(node, "codename")), Category(std::move(category)),
      NameRu(TextOf(node, "name_ru")), NameEn(TextOf(node, "name_en")), NameKa(TextOf(node, "name_ka")),
      DescriptionRu(TextOf(node, "description_ru")), DescriptionEn(TextOf(node, "description_en")),
      DescriptionKa(TextOf(node, "description_ka")), Image(TextOf(node, "image")), Hidden(FlagOf(node, "hidden")),
      Deleted(FlagOf(node, "deleted")), Priority(IntOf(node, "priority")), Group(IntOf(node, "group")),
      Gift(FlagOf(node, "gift")), Coins(IntOf(node, "coins")), Chips(IntOf(node, "chips")), Gems(IntOf(node, "gems")),
      GemsCrossedOut(IntOf(node, "gems_crossed_out")), Size(IntOf(node, "size")), Duration(IntOf(node, "duration")),
      RatingBonus(IntOf(node, "rating_bonus")), ProtectRegular(FlagOf(node, "protect_regular")),
      ProtectPromo(FlagOf(node, "protect_promo")), Type(IntOf(node, "type")), Default(FlagOf(node, "default")),
      SeriesMax(IntOf(node, "series_max")), SeriesSold(IntOf(node, "series_sold")),
      LinkedGroup(IntOf(node, "linked_group")), LinkedSkin(TextOf(node, "linked_skin")),
      DlcPackId(TextOf(node, "dlc_pack_id")), PriceChips(IntOf(node, "price_chips")),
      PriceGems(IntOf(node, "price_gems")), Tags(TextsOf(node, "tags")) {
    // Adds one entry per element, even for one without a "product_id", which adds an empty id.
    // Code that looks these ids up has to expect that.
    for (const JsonNode& member : node["products_pack_items"].Elements())
        ProductIds.push_back(TextOf(member, "product_id"));
}

} // namespace qv
