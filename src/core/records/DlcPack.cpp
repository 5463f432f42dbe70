/*
 * Reads a content pack and its per-platform bundles from JSON, then picks out the bundle meant for
 * this client. Version, checksum and size go through a strict unsigned reader, because a 32-bit
 * checksum can exceed the range of int.
 */
#include "core/records/DlcPack.h"

#include <charconv>

namespace qv {

namespace {

// An unsigned decimal, else 0.
std::uint32_t Unsigned(const JsonNode& node, std::string_view key) {
    const std::string text = node.Text(key);
    std::uint32_t value = 0;
    // The whole text must be digits that fit 32 bits: "4294967295" is kept, while "4294967296",
    // "-1", "12a" and an empty text give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

DlcPackPlatform::DlcPackPlatform(const JsonNode& node)
    : Name(node.Text("name")), Version(Unsigned(node, "version")), Uri(node.Text("uri")), Crc(Unsigned(node, "crc")),
      Size(Unsigned(node, "size")) {}

DlcPack::DlcPack(const JsonNode& node)
    : Id(node.Text("id")), Codename(node.Text("codename")), Icon(node.Text("icon")), Priority(node.Int("priority")),
      Type(node.Text("type")), Hidden(node.Flag("hidden")), Deleted(node.Flag("deleted")),
      Platforms(node.List<DlcPackPlatform>("platforms")) {
    // No break, so a later entry of the same name replaces an earlier one; with no match
    // CurrentPlatform stays empty.
    for (const DlcPackPlatform& platform : Platforms)
        if (platform.Name == PlatformName)
            CurrentPlatform = platform;
}

} // namespace qv
