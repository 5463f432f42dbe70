/*
 * Stands in for the URL opener, the clipboard and the share sheet by appending what each is given
 * to a public list, oldest first, with no effect outside the program.
 */
#pragma once

#include "platform/native/Clipboard.h"
#include "platform/native/ShareSheet.h"
#include "platform/native/UrlOpener.h"

#include <vector>

namespace qv::platform {

class FakeUrlOpener : public UrlOpener {
public:
    using Interface = UrlOpener;

    std::vector<std::string> Opened;

    void Open(const std::string& url) override { Opened.push_back(url); }
};

class FakeClipboard : public Clipboard {
public:
    using Interface = Clipboard;

    std::vector<std::string> Copied;

    // The latest copy is the current text; before the first one the text is empty.
    std::string Text() const override { return Copied.empty() ? "" : Copied.back(); }
    void SetText(const std::string& text) override { Copied.push_back(text); }
};

class FakeShareSheet : public ShareSheet {
public:
    using Interface = ShareSheet;

    std::vector<ShareContent> Shared;

    void Share(const ShareContent& content) override { Shared.push_back(content); }
};

} // namespace qv::platform
