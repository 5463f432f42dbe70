#pragma once

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/native/Clipboard.h"
#include "platform/native/ShareSheet.h"

namespace qv::platform {

// The desktop has no share sheet: the text and the link go to the clipboard, ready to be pasted.
class ClipboardShareSheet : public ShareSheet {
public:
    void Share(const ShareContent& content) override {
        const char* separator = content.Text.empty() || content.Link.empty() ? "" : "\n";
        Service<Clipboard>().SetText(content.Text + separator + content.Link);
        Log::Info("Shared through the clipboard: " + content.Title);
    }
};

} // namespace qv::platform
