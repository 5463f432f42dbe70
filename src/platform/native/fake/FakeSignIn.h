/*
 * Sign-in providers that run without their real services. The template holds the common course:
 * SignIn checks IsSetUp, waits for `Answer`, stores the account and then calls back. The derived
 * classes add what differs, mainly the condition for being set up, while the VK bridge follows its
 * own message-based interface.
 */
#pragma once

#include "platform/native/SignInProviders.h"
#include "platform/native/VkBridge.h"
#include "platform/native/fake/ScriptedReply.h"

namespace qv::platform {

// A sign-in waits until `Answer` is resolved with an account, an error or a cancel.
template <class Provider>
class FakeSignIn : public Provider {
public:
    using Interface = Provider;

    CallList Calls;
    ScriptedReply<SignInResult> Answer;
    // Public, so a session that already exists can be put in place without a sign-in.
    std::optional<SignInAccount> Account;

    void SignIn(SignInProvider::Callback callback) override {
        Calls.push_back("SignIn");
        // Checked at the time of the call. A refused sign-in does not wait for `Answer`, so a
        // scripted reply stays for the next one.
        if (!IsSetUp()) {
            Engine::Current().Post([callback] { callback(SignInResult::Failed("the provider is not set up")); });
            return;
        }
        Answer.Await([this, callback](const SignInResult& result) {
            // A failure or a cancel leaves the previous account in place. The account is stored
            // before the callback, which may ask for CurrentAccount.
            if (result.Account)
                Account = result.Account;
            callback(result);
        });
    }

    void SignOut() override {
        Calls.push_back("SignOut");
        Account.reset();
    }

    std::optional<SignInAccount> CurrentAccount() const override { return Account; }

protected:
    // Overridden by providers that need some preparation before SignIn.
    virtual bool IsSetUp() const { return true; }
};

class FakeAppleSignIn : public FakeSignIn<AppleSignIn> {
public:
    ScriptedReply<Credential> CredentialAnswer{Credential{}};

    void GetCredentialState(const std::string& userId, std::function<void(const Credential&)> callback) override {
        Calls.push_back("GetCredentialState " + userId);
        CredentialAnswer.Await(std::move(callback));
    }
};

class FakeGoogleSignIn : public FakeSignIn<GoogleSignIn> {
protected:
    bool IsSetUp() const override { return Configuration.has_value(); }
};

class FakeFacebookSignIn : public FakeSignIn<FacebookSignIn> {
public:
    void Initialize(std::function<void()> done) override {
        Calls.push_back("Initialize");
        // Initialisation takes effect in posted work, so a SignIn made right after this call still
        // fails. The flag is set before `done`, which may therefore sign in at once.
        Engine::Current().Post([this, done] {
            _initialized = true;
            done();
        });
    }

    bool IsInitialized() const override { return _initialized; }

protected:
    bool IsSetUp() const override { return _initialized; }

private:
    bool _initialized = false;
};

// A log-in waits for `Answer` too. The bridge has no message for a cancel and reports one as an error.
class FakeVkBridge : public VkBridge {
public:
    using Interface = VkBridge;

    CallList Calls;
    ScriptedReply<SignInResult> Answer;
    std::optional<SignInAccount> Account;
    // Makes LogOut leave the account in place, so that IsLoggedIn stays true after it.
    bool IgnoresLogOut = false;

    // Any message, on the next frame.
    void Send(std::string message, std::string data);

    void RegisterMessageHandler(MessageHandler handler) override;
    void Initialize(int applicationId) override;
    bool IsLoggedIn() const override { return Account.has_value(); }
    std::string AccessToken() const override { return Account ? Account->Token : ""; }
    void LogIn() override;
    void LogOut() override;

private:
    void Tell(const std::string& message, const std::string& data) const;

    // One handler at a time: registering another replaces it, and messages are dropped while there
    // is none.
    MessageHandler _handler;
};

} // namespace qv::platform
