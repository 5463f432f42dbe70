#pragma once

#include "platform/Engine.h"
#include "platform/base/Bytes.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Shared by the fuzz entry points. Each entry point is one `LLVMFuzzerTestOneInput`: libFuzzer drives it in the fuzz
// build, and the replay program feeds it the committed corpus in the test build.
namespace qv::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline platform::ByteView Bytes(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

// What one input runs in: a fresh engine and the same random seed, so that an input does the same alone as in a
// run, and no log. The parsers log every input they refuse; a fuzzer would spend its time writing to standard error.
class Run {
public:
    Run() {
        [[maybe_unused]] static const bool silenced =
            (platform::Log::SetSink([](platform::LogLevel, const std::string&) {}), true);
        platform::Random::Seed(1);
    }

private:
    platform::Engine _engine;
};

// A property that must hold for every input. A failure aborts, which both libFuzzer and the replay report as a crash.
inline void Require(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    std::abort();
}

} // namespace qv::fuzz
