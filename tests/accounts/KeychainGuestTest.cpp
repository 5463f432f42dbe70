/*
 * Checks how guest profiles kept in the keychain are listed, tried one by one for a sign-in, and
 * followed by a new guest when none is accepted. The helper turns keychain entries into an ordered
 * list of valid profiles, and the guest handler works through it, going on to the next when the
 * accounts manager reports a 401. The tests count the manager's log lines to know how many
 * requests were made. They raise refusals by hand, and do so before stepping a frame, because the
 * manager's own answer comes with the next one.
 */
#include "accounts/AuthManager.h"
#include "accounts/handlers/HandleGuestIOS.h"
#include "accounts/keychain/KeychainHelper.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/native/Keychain.h"
#include "platform/ui/Text.h"
#include "platform/scene/GameObject.h"
#include "server/ServerHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// Builds an entry with the fields of a stored profile. Tests that need an invalid one write their
// own JSON without user_id.
std::string Entry(const std::string& sub, const std::string& userId, const std::string& name = "Ann") {
    return WriteJson(Json{{"ios_sub", sub}, {"user_id", userId}, {"user_name", name}, {"avatar_thumb", ""}});
}

std::vector<std::string> KeysOf(const std::vector<KeychainProfile>& profiles) {
    std::vector<std::string> keys;
    for (const KeychainProfile& profile : profiles)
        keys.push_back(profile.Key);
    return keys;
}

class KeychainGuestTest : public ServerHarness {
protected:
    KeychainGuestTest() {
        ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}});
        Registry().Auth();
        Step(2);
    }

    Keychain& Chain() { return Service<Keychain>(); }

    // The overlay starts inactive, so when it is seen active the handler has raised it. Block is
    // assigned before the Step so that the handler has it in its first frame.
    HandleGuestIOS& AddGuest() {
        block = &GameObject::Create("Block");
        block->SetActive(false);
        auto& guest = Spawn<HandleGuestIOS>("Guest");
        guest.Block = *block;
        Step();
        return guest;
    }

    GameObject* block = nullptr;
};

// The key prefix is matched without regard to case: "PROFILE_b" is listed and "other" is not. A
// last-used key moves its profile to the front and leaves the rest in order, while an unknown key
// changes nothing.
TEST_F(KeychainGuestTest, ProfilesComeInTheKeychainsOrderWithTheLastUsedFirstAndOnlyValidOnes) {
    Chain().Set("profile_a", Entry("sub-a", "1"));
    Chain().Set("other", Entry("sub-o", "2"));
    Chain().Set("PROFILE_b", Entry("sub-b", "3"));
    EXPECT_THAT(KeysOf(KeychainHelper::GetAllProfiles()), testing::ElementsAre("profile_a", "PROFILE_b"));
    EXPECT_THAT(KeysOf(KeychainHelper::GetAllProfiles("PROFILE_b")), testing::ElementsAre("PROFILE_b", "profile_a"));
    EXPECT_THAT(KeysOf(KeychainHelper::GetAllProfiles("profile_zzz")), testing::ElementsAre("profile_a", "PROFILE_b"));
    EXPECT_EQ(KeychainHelper::GetAllProfilesQueue("PROFILE_b").front().IOSSub, "sub-b");

    // Without a user id the entry is no valid profile; it is skipped, but can still be read.
    Chain().Set("profile_c", WriteJson(Json{{"ios_sub", "sub-c"}}));
    Chain().Set("profile_d", "not json");
    EXPECT_THAT(KeysOf(KeychainHelper::GetAllProfiles()), testing::ElementsAre("profile_a", "PROFILE_b"));
    const auto partial = KeychainHelper::GetProfile("profile_c");
    ASSERT_TRUE(partial.has_value());
    EXPECT_FALSE(partial->IsValid);
    EXPECT_EQ(partial->Key, "profile_c");
    // An invalid profile serializes to empty text, even though its key and the fields it has can
    // be read.
    EXPECT_EQ(partial->Serialize(), "");
    EXPECT_FALSE(KeychainHelper::GetProfile("profile_none").has_value());

    // A written profile reads back the same.
    KeychainProfile profile(Entry("sub-e", "9", "Нино"));
    KeychainHelper::AddProfile("profile_e", profile);
    const auto back = KeychainHelper::GetProfile("profile_e");
    ASSERT_TRUE(back && back->IsValid);
    // A name outside ASCII shows that the text survives the way through JSON and the keychain.
    EXPECT_EQ(back->UserName, "Нино");
    EXPECT_EQ(back->Serialize(), profile.Serialize());
}

// The accounts manager has no platform for these requests: each ends on the next frame with status -1, and the
// tests raise the back end's refusals themselves.
HttpResponseResult Refusal(int status, int code) {
    // The handler tells refusals apart by status and code: 401 with code 0 moves on to the next
    // profile, 401 with code 10 is a ban.
    const std::string body = WriteJson(Json{{"error", "unauthorized"}, {"code", code}});
    return HttpResponseResult({"/api/users/sign_in_ios_sub", HttpRequestState::Finished},
                              HttpResponseResult::Response{status, ToBytes(body)});
}

TEST_F(KeychainGuestTest, CheckTriesTheStoredProfilesOneAfterTheOtherThenSignsUpANewGuest) {
    Chain().Set("profile_gone", Entry("sub-gone", "1"));
    Chain().Set("profile_broken", WriteJson(Json{{"ios_sub", "sub-x"}}));
    Chain().Set("profile_last", Entry("sub-last", "2"));
    // Puts "profile_last" first in the queue although it was stored last.
    Preferences().SetCurrentProfileKey("profile_last");
    auto& guest = AddGuest();
    guest.DebugLabel = Spawn<Text>("Debug");

    // The broken entry is no profile to try; the last used comes first.
    guest.Check();
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_EQ(guest.DebugLabel->GetText(), "GuestIOS. 2 2");
    EXPECT_EQ(Logs.Count("AuthManager no sign-in platform for ios_sub"), 1);
    auto& auth = *Registry().Auth();
    // Raised before any frame has passed, so the manager's own -1 answer, which would end the
    // attempt, does not get in first.
    auth.FailedAuthorization.Raise(Refusal(401, 0));
    EXPECT_EQ(guest.DebugLabel->GetText(), "GuestIOS. 2 1");
    EXPECT_EQ(Logs.Count("AuthManager no sign-in platform for ios_sub"), 2);
    // Two valid profiles have now been refused, so the third request is the one for the new guest.
    // The overlay stays up through the whole chain.
    auth.FailedAuthorization.Raise(Refusal(401, 0));
    EXPECT_EQ(guest.DebugLabel->GetText(), "GuestIOS. 4");
    EXPECT_EQ(Logs.Count("AuthManager no sign-in platform for ios_sub"), 3);
    EXPECT_TRUE(block->ActiveSelf());

    // The new guest's request no longer listens: its answers, and the two earlier ones, change nothing.
    Step(3);
    EXPECT_EQ(guest.DebugLabel->GetText(), "GuestIOS. 4");
    EXPECT_EQ(Logs.Count("AuthManager no sign-in platform for ios_sub"), 3);
}

TEST_F(KeychainGuestTest, ABanOrAnotherFailureEndsTheAttemptAndDeleteAllKeysEmptiesTheKeychain) {
    Chain().Set("profile_a", Entry("sub-a", "1"));
    Chain().Set("profile_b", Entry("sub-b", "2"));
    auto& guest = AddGuest();
    auto& auth = *Registry().Auth();

    guest.Check();
    // A ban ends the attempt although a second profile is left. The plain 401 raised after it
    // finds no listener, so the request count stays at 1.
    auth.FailedAuthorization.Raise(Refusal(401, 10));
    EXPECT_TRUE(Logs.Contains("Player has BAN!"));
    EXPECT_FALSE(block->ActiveSelf());
    auth.FailedAuthorization.Raise(Refusal(401, 0));
    EXPECT_EQ(Logs.Count("AuthManager no sign-in platform for ios_sub"), 1);

    // The manager's own answer (no platform, status -1) is a failure other than 401.
    Step(2);
    guest.Check();
    Step(2);
    EXPECT_FALSE(block->ActiveSelf());
    // One more than before: status -1 ended the attempt after a single request instead of moving
    // on to the second profile.
    EXPECT_EQ(Logs.Count("AuthManager no sign-in platform for ios_sub"), 2);

    // The flag is read when Check runs, so setting it on a handler already in use works from the
    // next call.
    guest.DeleteAllKeys = true;
    guest.Check();
    EXPECT_EQ(Chain().AllKeys(), "");
}

TEST_F(KeychainGuestTest, ANamedGuestTakesTheTypedNameAfterTheRuleOrTheGuestTerm) {
    auto& guest = AddGuest();
    auto& input = Spawn<InputField>("Name");
    guest.UsernameInput = input;
    // Each edit runs the rule at once and the field shows its result. The rule leaves its own
    // output as it is, so "Maryann" would stay "Maryann" if it ran again.
    input.ValueChanged.Subscribe(&guest, [&](const std::string&) { guest.OnChangedUserName(); });
    input.SetText("12345");
    EXPECT_EQ(input.GetText(), "");
    // The space and the digit go and the words are joined. "12345" has no letters, so nothing was
    // left of it.
    input.SetText("mary ANN 2");
    EXPECT_EQ(input.GetText(), "Maryann");

    std::vector<int> failures;
    Registry().Auth()->FailedAuthorization.Subscribe([&](const HttpResponseResult& r) { failures.push_back(r.StatusCode); });
    guest.AuthNew();
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_EQ(Logs.Count("AuthManager no sign-in platform for ios_sub"), 1);
    Step(2);
    // Exactly one failure: the new guest's request is not repeated after the -1 answer.
    EXPECT_THAT(failures, testing::ElementsAre(-1));
}

} // namespace
} // namespace qv::test
