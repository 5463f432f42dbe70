#pragma once

#include "platform/Engine.h"

namespace qv::platform {

// Brings push messages and links to a running desktop client. Once a second it takes a file out of the data folder
// and delivers each of its lines:
//   {"push_token": "..."}    {"push": {"payload": "..."}, "opened": true}    {"link": "..."}
class Inbox : public FrameService {
public:
    static constexpr const char* FileName = "inbox.jsonl";

    void OnFrame(FramePhase phase) override;

private:
    double _nextLook = 0;
};

} // namespace qv::platform
