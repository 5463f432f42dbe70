#pragma once

#include "core/records/catalogue/CatalogueJson.h"

#include <string>

namespace qv {

// One achievement of the catalogue; its codename names its icon.
struct Achievement {
    std::string Id;
    std::string Codename;
    bool Hidden = false;
    int Priority = 0;
    bool HasProgress = false;
    int Group = 0;
    bool Obtained = false; // Not read: the achievement views write it.

    Achievement() = default;
    explicit Achievement(const JsonNode& node)
        : Id(catalogue::TextOf(node, "id")), Codename(catalogue::TextOf(node, "codename")),
          Hidden(catalogue::FlagOf(node, "hidden")), Priority(catalogue::IntOf(node, "priority")),
          HasProgress(catalogue::FlagOf(node, "has_progress")), Group(catalogue::IntOf(node, "group")) {}
};

} // namespace qv
