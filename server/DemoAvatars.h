#pragma once

#include "platform/base/Bytes.h"

#include <cstddef>

namespace qv::server {

// Drawn faces for the demo's named users (Anna, Boris, Vera, Dmitri), as PNG: the same every run.
class DemoAvatars {
public:
    static constexpr std::size_t Count = 4;
    static constexpr float Side = 128;

    // The face of the user seeded at `index`; index % Count for others.
    static platform::Bytes Picture(std::size_t index);
};

} // namespace qv::server
