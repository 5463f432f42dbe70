#pragma once

#include "core/records/profile/UserVirtualGift.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The virtual gifts a user has received, newest first.
class UserVirtualGiftsDTO {
public:
    explicit UserVirtualGiftsDTO(std::string_view text);

    // The first `limit`, or all when there are fewer.
    std::vector<UserVirtualGift> GetFirst(std::size_t limit) const;

    // The first gift with that id, if any.
    void Remove(std::string_view id);

    // The reply as it came.
    const std::string& ToString() const { return _raw; }

    std::vector<UserVirtualGift> UserGifts;

private:
    std::string _raw;
};

} // namespace qv
