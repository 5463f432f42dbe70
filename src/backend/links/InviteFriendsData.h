#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// An invitation to become friends, created by the back end.
struct InviteFriendsData {
    static constexpr std::string_view LinkPath = "/invite_friends?data=";

    InviteFriendsData(bool error, std::string inviteId);
    // From a link's payload; `Error` when it is not Base64 of a JSON object with a "link_id".
    explicit InviteFriendsData(std::string_view base64);

    // From the answer that created the invitation: its top-level "link_id". Without a non-empty one, `Error`, so
    // that no link without an invitation is shared.
    static InviteFriendsData ParseRawJSON(std::string_view dataAsText);

    // The invitation base address, `LinkPath` and the payload; none with `Error`.
    std::optional<std::string> DeepLink() const;

    bool Error = false;
    std::string LinkId;
    std::string Base64Data;
};

} // namespace qv
