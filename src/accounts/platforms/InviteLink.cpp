/*
 * Copies a pending invitation's link id into the sign-up parameters; without a link manager or an
 * invitation they stay unchanged.
 */
#include "accounts/platforms/InviteLink.h"

#include "backend/links/DeepLinkManager.h"
#include "core/managers/Managers.h"

namespace qv {

void AttachInvitation(AuthParams& p) {
    auto* links = Managers::Instance()->DeepLink();
    if (!links || !links->HasInviteFriendsData())
        return;
    if (const auto data = links->GetInviteFriendData())
        p.FriendInviteLinkId = data->LinkId;
}

} // namespace qv
