/*
 * Turns activated links into pending invitations. The launch link and later activations both go
 * through onDeepLinkActivated, which brings the scheme into line with the invitation address,
 * checks the path, undoes the URL encoding and lets the invitation type parse the rest. There is
 * one slot for each kind of invitation: a newer valid link replaces what is there, and taking it
 * empties the slot. A link that arrives while the settings give no address is dropped, not kept
 * for later.
 */
#include "backend/links/DeepLinkManager.h"

#include "core/managers/Managers.h"
#include "platform/base/Log.h"
#include "platform/data/Encoding.h"
#include "platform/native/DeepLinks.h"

#include <algorithm>
#include <utility>

namespace qv {

using namespace platform;

namespace {

// What a URL's query decoding did to the payload is undone: "%XX" is decoded, and a "+" read as a blank comes back.
std::string Payload(std::string_view query) {
    // Base64 has no blank in its alphabet, so a blank can only have been a "+": "ab%2Bc d%3D" ends
    // up as "ab+c+d=".
    std::string payload = PercentDecode(query);
    std::ranges::replace(payload, ' ', '+');
    return payload;
}

// The link without its payload, which may hold a room's passcode.
std::string Shown(const std::string& url) {
    const std::size_t data = url.find("?data=");
    if (data == std::string::npos)
        return url;
    // 6 is the length of "?data=", so a link ending in "?data=abcd" is shown ending in "?data=<4
    // characters>".
    const std::size_t payload = data + 6;
    return url.substr(0, payload) + "<" + std::to_string(url.size() - payload) + " characters>";
}

// A link of the application's own scheme in the form of the base address's: the base's scheme instead of it.
std::string UnderBaseScheme(const std::string& url, std::string_view base) {
    const std::string own = std::string(DeepLinkManager::AppScheme) + "://";
    const std::size_t baseScheme = base.find("://");
    if (!url.starts_with(own) || baseScheme == std::string_view::npos)
        return url;
    // Taking 3 off the length keeps the "://" in the rest. With a base scheme of "https", the 8
    // letters of "quorvane" are cut off and "https" is put in front of "://HOST/invite".
    return std::string(base.substr(0, baseScheme)) + url.substr(own.size() - 3);
}

} // namespace

void DeepLinkManager::OnInit(const ManagerArgs&) {
    auto& links = Service<DeepLinks>();
    links.Activated.Subscribe(this, [this](const std::string& url) { onDeepLinkActivated(url); });
    if (!links.LaunchLink.empty())
        onDeepLinkActivated(links.LaunchLink);
}

void DeepLinkManager::onDeepLinkActivated(const std::string& activated) {
    Log::Info(">>>>>>>>>>>>>>>>>> onDeepLinkActivated url: " + Shown(activated) + " <<<<<<<<<<<<<<<<<<<<<<");
    const GameSettings* settings = Managers::Instance()->Settings();
    const std::string base = settings ? settings->InvitationHost : std::string();
    const std::string url = UnderBaseScheme(activated, base);
    const auto parts = std::ranges::count(url, '?');
    const bool game = url.starts_with(base + std::string(InviteGameData::LinkPath));
    const bool friends = url.starts_with(base + std::string(InviteFriendsData::LinkPath));
    // Without the check for an empty base, a bare "/invite?data=" would match. LinkPath contains
    // the "?", so a link that passes has exactly that one, and the payload offset below stays
    // within the string.
    if (base.empty() || parts != 1 || (!game && !friends)) {
        Log::Info("DeepLinkManager: the link is no invitation of " + (base.empty() ? "<no address>" : base) +
                  ", so it is ignored");
        return;
    }
    constexpr std::size_t DataPrefix = 5; // "data="
    const std::string payload = Payload(url.substr(url.find('?') + 1 + DataPrefix));
    if (game) {
        InviteGameData invitation(payload);
        // An unreadable payload leaves an earlier pending invitation in place and raises no event.
        if (invitation.Error)
            return;
        Log::Info("DeepLinkManager: a game invitation to room " + invitation.RoomId + " is pending");
        // Stored before the event is raised, so that a handler can take it at once with
        // GetInviteGameData.
        _inviteGameData = std::move(invitation);
        OnInviteGameReceived.Raise();
    } else {
        InviteFriendsData invitation(payload);
        if (invitation.Error)
            return;
        Log::Info("DeepLinkManager: a friend invitation is pending");
        _inviteFriendsData = std::move(invitation);
        OnInviteFriendsReceived.Raise();
    }
}

std::optional<InviteGameData> DeepLinkManager::GetInviteGameData() {
    // Hands the invitation over and clears the slot in one step; a second call returns nothing
    // until another link arrives.
    return std::exchange(_inviteGameData, std::nullopt);
}

std::optional<InviteFriendsData> DeepLinkManager::GetInviteFriendData() {
    return std::exchange(_inviteFriendsData, std::nullopt);
}

void DeepLinkManager::DebugLink() {
    onDeepLinkActivated(InviteGameData("1", "1234").DeepLink().value_or(""));
}

} // namespace qv
