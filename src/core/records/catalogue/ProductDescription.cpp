#include "core/records/catalogue/ProductDescription.h"

namespace qv {

namespace {

// Unlike other records, the catalogue takes a null member for an absent one.
bool IsSet(const JsonNode& node, std::string_view key) {
    return !node[key].Value().is_null();
}

std::string TextOf(const JsonNode& node, std::string_view key) {
    return IsSet(node, key) ? node.Text(key) : std::string();
}

bool FlagOf(const JsonNode& node, std::string_view key) {
    return IsSet(node, key) && node.Flag(key);
}

int IntOf(const JsonNode& node, std::string_view key) {
    return IsSet(node, key) ? node.Int(key) : 0;
}

std::vector<std::string> TextsOf(const JsonNode& node, std::string_view key) {
    std::vector<std::string> texts;
    for (const JsonNode& element : node[key].Elements())
        if (element.Value().is_string())
            texts.push_back(element.AsText());
    return texts;
}

} // namespace

ProductDescription::ProductDescription(const JsonNode& node)
    : Id(TextOf(node, "id")), Codename(TextOf(node, "codename")), Default(FlagOf(node, "default")),
      Deleted(FlagOf(node, "deleted")), Hidden(FlagOf(node, "hidden")), Priority(IntOf(node, "priority")),
      Type(IntOf(node, "type")), Duration(IntOf(node, "duration")), DlcPackId(TextOf(node, "dlc_pack_id")),
      PriceChips(IntOf(node, "price_chips")), Tags(TextsOf(node, "tags")) {}

} // namespace qv
