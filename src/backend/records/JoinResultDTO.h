#pragma once

#include "core/records/json/JsonNode.h"

#include <string>

namespace qv {

// The reply to joining a room's or a game's topic.
class JoinResultDTO {
public:
    explicit JoinResultDTO(const JsonNode& node) { Parse(node); }

    void Parse(const JsonNode& node) {
        _node = node;
        Success = node.Flag("success");
        Code = node.Int("code");
        Reason = node.Text("reason");
    }

    bool Success = false;
    int Code = 0;
    std::string Reason;

private:
    JsonNode _node;
};

} // namespace qv
