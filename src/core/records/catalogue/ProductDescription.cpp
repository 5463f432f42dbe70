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

} // namespace

ProductDescription::ProductDescription(const JsonNode& node)
    : Id(TextOf(node, "id")), Codename(TextOf(node, "codename")), Default(FlagOf(node, "default")),
      Deleted(FlagOf(node, "deleted")) {}

} // namespace qv
