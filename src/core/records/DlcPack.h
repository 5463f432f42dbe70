#pragma once

#include "core/records/json/JsonNode.h"
#include "platform/base/RunningPlatform.h"
#include "platform/data/AssetBundle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// One downloadable bundle of a content pack, for one platform.
struct DlcPackPlatform {
    explicit DlcPackPlatform(const JsonNode& node);

    std::string Name; // "Android" for this client.
    std::uint32_t Version = 0;
    std::string Uri;
    std::uint32_t Crc = 0;  // CRC-32 of the bundle file.
    std::uint32_t Size = 0; // Kilobytes.
};

// A content pack: the pictures of smiles or of virtual gifts.
struct DlcPack {
    // The platform whose bundle this client fetches.
    static constexpr std::string_view PlatformName = platform::RunningPlatformName;

    DlcPack() = default;
    explicit DlcPack(const JsonNode& node);

    std::string Id;
    std::string Codename; // The name its atlas is registered under.
    std::string Icon;
    int Priority = 0;
    std::string Type; // "smiles" or "virtual_gifts".
    bool Hidden = false;  // Fetched, but not offered.
    bool Deleted = false; // Neither fetched nor offered.
    std::vector<DlcPackPlatform> Platforms;
    std::optional<DlcPackPlatform> CurrentPlatform; // The last one named `PlatformName`.
    platform::AssetBundlePtr AssetBundle;           // Once downloaded.
};

} // namespace qv
