#pragma once

#include "platform/data/Files.h"
#include "platform/data/TempFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace qv::test {

// While one lives, what the process writes to standard output or standard error (by descriptor: 1 or 2) goes to a
// file, or into a pipe that nobody reads any more.
class StreamCapture {
public:
    enum class Into { File, ClosedPipe };

    explicit StreamCapture(int descriptor, Into into = Into::File) : _descriptor(descriptor) {
        Flush();
        _saved = ::dup(descriptor);
        int target = -1;
        if (into == Into::File) {
            target = ::open((_folder / "stream").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        } else {
            int ends[2];
            if (::pipe(ends) == 0) {
                ::close(ends[0]);
                target = ends[1];
            }
        }
        ::dup2(target, descriptor);
        ::close(target);
    }
    StreamCapture(const StreamCapture&) = delete;
    ~StreamCapture() { Restore(); }

    // What was written so far; the stream is the process's own again from now on.
    std::string Text() {
        Restore();
        return platform::ReadFile(_folder / "stream").value_or("");
    }

private:
    static void Flush() {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
    }

    void Restore() {
        if (_saved < 0)
            return;
        Flush();
        ::dup2(_saved, _descriptor);
        ::close(_saved);
        _saved = -1;
        std::cout.clear(); // A write that failed leaves the stream marked.
        std::clearerr(stdout);
        std::clearerr(stderr);
    }

    platform::TempFolder _folder;
    int _descriptor;
    int _saved = -1;
};

} // namespace qv::test
