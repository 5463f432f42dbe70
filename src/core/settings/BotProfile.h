#pragma once

#include "core/records/EnumNames.h"
#include "core/records/QLeague.h"
#include "platform/graphics/Texture.h"

#include <string>

namespace qv {

enum class BotType { easy, master, professional };

template <>
struct EnumNames<BotType> {
    static constexpr EnumEntry<BotType> Table[] = {
        {BotType::easy, "easy"},
        {BotType::master, "master"},
        {BotType::professional, "professional"},
    };
};

// A bot of offline play.
struct BotProfile {
    std::string Codename; // Its user id at the table.
    qv::BotType BotType = qv::BotType::easy;
    std::string Nickname; // A localisation term.
    platform::TexturePtr Avatar;
    QLeague League{};
    int Division = 0;
};

} // namespace qv
