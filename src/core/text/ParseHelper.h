#pragma once

#include "platform/time/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The back end's date texts. They are taken as written, with no time zone; a missing text means now.
class ParseHelper {
public:
    static constexpr platform::DateTime MinDate = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
    static constexpr platform::DateTime FallbackDate =
        std::chrono::sys_days{std::chrono::year{2019} / 1 / 1} + std::chrono::seconds{3600 + 60 + 1};

    // Reads "2023-05-01T10:20:30", alone or followed by "Z" or by six fraction digits.
    static platform::DateTime DecodeDateTime(std::optional<std::string_view> value, platform::DateTime defaultDate);

    // The same without the "Z" form; `FallbackDate` for what it cannot read.
    static platform::DateTime DecodeDateTime(std::optional<std::string_view> value);

    static std::string EncodeDateTime(platform::DateTime value);
};

} // namespace qv
