#pragma once

#include "core/records/json/JsonNode.h"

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
        : Id(node.Text("id")), Codename(node.Text("codename")), Hidden(node.Flag("hidden")),
          Priority(node.Int("priority")), HasProgress(node.Flag("has_progress")), Group(node.Int("group")) {}
};

} // namespace qv
