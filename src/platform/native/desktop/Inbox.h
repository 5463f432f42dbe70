#pragma once

#include "platform/Engine.h"
#include "platform/data/Json.h"

#include <filesystem>

namespace qv::platform {

// Brings push messages and links to a running desktop client. Once a second it takes a file out of the data folder
// and delivers each of its lines:
//   {"push_token": "..."}    {"push": {"payload": "..."}, "opened": true}    {"link": "..."}
// Writers that lock the file (`Post`) never lose a line to the taking; the others must write whole lines.
class Inbox : public FrameService {
public:
    static constexpr const char* FileName = "inbox.jsonl";

    // Appends one entry for the client of that data folder, as a line of its own; false when it cannot be written.
    static bool Post(const std::filesystem::path& folder, const Json& entry);

    void OnFrame(FramePhase phase) override;

private:
    double _nextLook = 0;
};

} // namespace qv::platform
