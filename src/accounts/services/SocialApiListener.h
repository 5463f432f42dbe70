#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

#include <string>

namespace qv {

// Takes a social network bridge's messages by method name and raises them as events. One lives for the whole run;
// its object is named `ObjectName`, where the bridge looks for it.
class SocialApiListener : public platform::Component {
public:
    static constexpr const char* ObjectName = "SocialApiListener";
    static inline platform::Ref<SocialApiListener> instance;

    platform::Event<const std::string&> onUserPassedAuthorisationEventHandler;
    platform::Event<const std::string&> onErrorAuthorisationEventHandler;
    platform::Event<const std::string&> onReceivedFullOwnerInfoEventHandler;
    platform::Event<const std::string&> onGroupJoinVkgamesEventHandler;
    platform::Event<const std::string&> onGroupJoinFernholdEventHandler;
    platform::Event<const std::string&> friendsListReceived;
    platform::Event<const std::string&> onReceivedFriendsForInviteEventHandler;
    platform::Event<const std::string&> onReceivedFriendsForRequestEventHandler;
    platform::Event<const std::string&> onReceivedSendRequestEventHandler;
    platform::Event<const std::string&> OnWallShared;

    // An object of that name with the listener, unless one lives already.
    static void Create();

    void OnReceivedLog(const std::string& text);
    void OnAccessTokenInvalidated(const std::string& text);
    void OnUserPassedAuthorization(const std::string& text);
    void OnErrorAuthorization(const std::string& text);
    void OnReceivedFullOwnerInfo(const std::string& text);
    void OnGroupJoinVkgames(const std::string& text);
    void OnGroupJoinFernhold(const std::string& text);
    void OnFriendsListReceived(const std::string& text);
    void OnReceivedFriendsForInvite(const std::string& text);
    void OnReceivedFriendsForRequest(const std::string& text);
    void OnReceivedSendRequest(const std::string& text);
    void OnWallShare(const std::string& text);

protected:
    void Awake() override;
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    // Drops a text that begins with "error".
    static void RaiseUnlessError(const char* name, platform::Event<const std::string&>& event, const std::string& text);
    static void Raise(const char* name, platform::Event<const std::string&>& event, const std::string& text);
};

} // namespace qv
