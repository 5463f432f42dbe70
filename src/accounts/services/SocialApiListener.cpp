/*
 * Turns text messages from a social network bridge into events that game code can subscribe to.
 * `DeclareMethods` binds each message name to a handler; most handlers log the name and pass the
 * text on unchanged, some drop error texts, and two just write to the log. `Create` and `Awake`
 * together keep a single listener alive across scene changes, reachable through the static
 * `instance`.
 */
#include "accounts/services/SocialApiListener.h"

#include "core/debug/QDebug.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace platform;

void SocialApiListener::Create() {
    // `Awake` sets `instance`, so a later call finds it and adds no second object.
    if (!instance)
        GameObject::Create(ObjectName).AddComponent<SocialApiListener>();
}

void SocialApiListener::Awake() {
    // A second listener removes its own object and returns before it can replace `instance`, so
    // the first one stays in place with its subscribers.
    if (instance && instance.Get() != this) {
        GetGameObject().Destroy();
        return;
    }
    GetGameObject().KeepAcrossScenes();
    instance = this;
}

void SocialApiListener::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // The string is the name the bridge calls, so it has to stay the same when a method is
    // renamed; the compiler does not notice a mismatch.
    methods.Add("OnReceivedLog", &SocialApiListener::OnReceivedLog);
    methods.Add("OnAccessTokenInvalidated", &SocialApiListener::OnAccessTokenInvalidated);
    methods.Add("OnUserPassedAuthorization", &SocialApiListener::OnUserPassedAuthorization);
    methods.Add("OnErrorAuthorization", &SocialApiListener::OnErrorAuthorization);
    methods.Add("OnReceivedFullOwnerInfo", &SocialApiListener::OnReceivedFullOwnerInfo);
    methods.Add("OnGroupJoinVkgames", &SocialApiListener::OnGroupJoinVkgames);
    methods.Add("OnGroupJoinFernhold", &SocialApiListener::OnGroupJoinFernhold);
    methods.Add("OnFriendsListReceived", &SocialApiListener::OnFriendsListReceived);
    methods.Add("OnReceivedFriendsForInvite", &SocialApiListener::OnReceivedFriendsForInvite);
    methods.Add("OnReceivedFriendsForRequest", &SocialApiListener::OnReceivedFriendsForRequest);
    methods.Add("OnReceivedSendRequest", &SocialApiListener::OnReceivedSendRequest);
    methods.Add("OnWallShare", &SocialApiListener::OnWallShare);
}

void SocialApiListener::Raise(const char* name, Event<const std::string&>& event, const std::string& text) {
    QDebug::Log(name);
    event.Raise(text);
}

void SocialApiListener::RaiseUnlessError(const char* name, Event<const std::string&>& event,
                                         const std::string& text) {
    // The prefix test is case-sensitive: "error: denied" is dropped and so is "errors", while
    // "Error" goes through. Subscribers hear nothing of a dropped text, so they should not wait
    // for an answer without end.
    if (text.starts_with("error")) {
        QDebug::Log(std::string(name) + " error");
        return;
    }
    Raise(name, event, text);
}

void SocialApiListener::OnReceivedLog(const std::string& text) {
    QDebug::Log("onReceivedLog " + text);
}

void SocialApiListener::OnAccessTokenInvalidated(const std::string&) {
    QDebug::Log("onAccessTokenInvalidated");
}

// The texts of the two below may carry tokens: they are not logged.
void SocialApiListener::OnUserPassedAuthorization(const std::string& text) {
    Raise("onUserPassedAuthorization", onUserPassedAuthorisationEventHandler, text);
}

void SocialApiListener::OnErrorAuthorization(const std::string& text) {
    Raise("onErrorAuthorization ", onErrorAuthorisationEventHandler, text);
}

void SocialApiListener::OnReceivedFullOwnerInfo(const std::string& text) {
    // Logged before the test, so this line appears for an error as well as for an answer; the
    // error itself is dropped without a line of its own.
    QDebug::Log("OnReceivedFullOwnerInfo");
    if (!text.starts_with("error"))
        onReceivedFullOwnerInfoEventHandler.Raise(text);
}

void SocialApiListener::OnGroupJoinVkgames(const std::string& text) {
    // Unlike the friend lists, this goes out even when the text begins with "error", so
    // subscribers have to check it.
    Raise("OnGroupJoinVkgames", onGroupJoinVkgamesEventHandler, text);
}

void SocialApiListener::OnGroupJoinFernhold(const std::string& text) {
    Raise("OnGroupJoinFernhold", onGroupJoinFernholdEventHandler, text);
}

void SocialApiListener::OnFriendsListReceived(const std::string& text) {
    RaiseUnlessError("OnFriendsListReceived", friendsListReceived, text);
}

void SocialApiListener::OnReceivedFriendsForInvite(const std::string& text) {
    RaiseUnlessError("OnReceivedFriendsForInvite", onReceivedFriendsForInviteEventHandler, text);
}

void SocialApiListener::OnReceivedFriendsForRequest(const std::string& text) {
    RaiseUnlessError("OnReceivedFriendsForRequest", onReceivedFriendsForRequestEventHandler, text);
}

void SocialApiListener::OnReceivedSendRequest(const std::string& text) {
    Raise("OnReceivedSendRequest", onReceivedSendRequestEventHandler, text);
}

void SocialApiListener::OnWallShare(const std::string& text) {
    RaiseUnlessError("OnWallShare", OnWallShared, text);
}

} // namespace qv
