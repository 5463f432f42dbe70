/*
 * Keeps received gifts sorted by date, so that taking the first few gives the latest.
 */
#include "backend/records/UserVirtualGiftsDTO.h"

#include <algorithm>

namespace qv {

UserVirtualGiftsDTO::UserVirtualGiftsDTO(std::string_view text)
    : UserGifts(JsonNode::Parse(text).List<UserVirtualGift>("data")), _raw(text) {
    // A stable sort leaves gifts with equal dates in the reply's order.
    std::ranges::stable_sort(UserGifts, std::ranges::greater(), &UserVirtualGift::InsertedAt);
}

std::vector<UserVirtualGift> UserVirtualGiftsDTO::GetFirst(std::size_t limit) const {
    const auto count = static_cast<std::ptrdiff_t>(std::min(limit, UserGifts.size()));
    return {UserGifts.begin(), UserGifts.begin() + count};
}

// An unknown id changes nothing. `_raw` still holds the removed gift.
void UserVirtualGiftsDTO::Remove(std::string_view id) {
    if (const auto found = std::ranges::find(UserGifts, id, &UserVirtualGift::Id); found != UserGifts.end())
        UserGifts.erase(found);
}

} // namespace qv
