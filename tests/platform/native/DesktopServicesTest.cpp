/*
 * Exercises the desktop versions of the platform services: device id, sign-in, keychain, remote
 * values, gallery, inbox, client lock, link opener and sharing. Much of their state lies in files
 * of the data folder, so the tests write, read and delete these files directly, and build a second
 * object to see what a restart would find. Answers that come through callbacks are collected first
 * and compared after a step.
 */
#include "platform/data/DataFolder.h"
#include "platform/native/DeepLinks.h"
#include "platform/native/PushMessaging.h"
#include "platform/native/desktop/ClientLock.h"
#include "platform/native/desktop/ClipboardShareSheet.h"
#include "platform/native/desktop/DesktopSignIn.h"
#include "platform/native/desktop/DesktopUrlOpener.h"
#include "platform/native/desktop/FileKeychain.h"
#include "platform/native/desktop/FileRemoteConfig.h"
#include "platform/native/desktop/FolderGallery.h"
#include "platform/native/desktop/Inbox.h"
#include "platform/native/desktop/StoredDeviceIdentity.h"
#include "support/Harness.h"
#include "support/Pictures.h"
#include "support/net/PumpUntil.h"

namespace qv::test {

namespace {

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
namespace fs = std::filesystem;

class DesktopServicesTest : public Harness {
protected:
    // Compares the whole set of permissions, so a single right for the group or for others fails,
    // and so does a missing file.
    bool IsPrivate(const char* name) const {
        return fs::status(folder.Path() / name).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
    }

    DataFolder& folder = Service<DataFolder>();
};

TEST_F(DesktopServicesTest, TheDeviceIdIsRandomAndMadeOnce) {
    const std::string id = StoredDeviceIdentity().UniqueId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    // This is a new object, so the same id has to come from the file.
    EXPECT_EQ(StoredDeviceIdentity().UniqueId(), id);
    EXPECT_TRUE(IsPrivate(StoredDeviceIdentity::FileName));

    folder.Delete(StoredDeviceIdentity::FileName);
    EXPECT_NE(StoredDeviceIdentity().UniqueId(), id);
}

TEST_F(DesktopServicesTest, EachProviderPassesWithItsOwnIdentityOfThisInstallKeptInAPrivateFile) {
    std::vector<std::string> tokens;
    const auto hear = [&](const SignInResult& result) {
        tokens.push_back(result.Account ? result.Account->Token : "failed: " + result.Error);
    };
    DesktopGoogleSignIn google;
    google.SignIn(hear); // Without its configuration it fails, as the SDK does.
    google.Configuration = GoogleSignIn::Options{.WebClientId = "client", .RequestIdToken = true};
    google.SignIn(hear);
    google.SignIn(hear);
    DesktopFacebookSignIn facebook;
    // Comes before `Initialize` and has to fail, although no frame passes between the two calls.
    facebook.SignIn(hear);
    bool initialized = false;
    facebook.Initialize([&] { initialized = true; });
    Step();
    EXPECT_TRUE(initialized);
    facebook.SignIn(hear);
    Step();
    // The answers stand in the order of the calls: Google without its configuration, Google twice,
    // Facebook before and after `Initialize`.
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0], "failed: the provider is not set up");
    EXPECT_THAT(tokens[1], testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(tokens[2], tokens[1]);
    EXPECT_EQ(tokens[3], "failed: the provider is not set up");
    EXPECT_THAT(tokens[4], testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(tokens[4], tokens[1]);
    EXPECT_EQ(facebook.CurrentAccount()->Token, tokens[4]);
    EXPECT_FALSE(facebook.CurrentAccount()->UserId.empty());

    std::vector<std::string> messages;
    DesktopVkBridge vk;
    vk.RegisterMessageHandler([&](const std::string& message, const std::string& data) {
        messages.push_back(message + " " + data);
    });
    vk.Initialize(12345678);
    // Logging in does not wait for the first message; both arrive in the next step, in order.
    vk.LogIn();
    Step();
    EXPECT_TRUE(vk.IsLoggedIn());
    ASSERT_EQ(messages.size(), 2u);
    // Message and data are joined by a space, so empty data leaves one at the end.
    EXPECT_EQ(messages[0], "initialized ");
    EXPECT_EQ(messages[1], "auth_pass " + vk.AccessToken());
    vk.LogOut();
    EXPECT_FALSE(vk.IsLoggedIn());
    EXPECT_EQ(vk.AccessToken(), "");

    for (const char* file : {DesktopGoogleSignIn::FileName, DesktopFacebookSignIn::FileName, DesktopVkBridge::FileName})
        EXPECT_TRUE(IsPrivate(file)) << file;
    // A new install signs in as someone else.
    folder.Delete(DesktopGoogleSignIn::FileName);
    DesktopGoogleSignIn again;
    again.Configuration = google.Configuration;
    again.SignIn(hear);
    Step();
    EXPECT_NE(tokens.back(), tokens[1]);
}

TEST_F(DesktopServicesTest, TheKeychainKeepsItsEntriesInOrderInAPrivateFile) {
    FileKeychain keychain;
    // `profile_b` is set twice and must keep its first place in the list.
    for (const char* key : {"profile_b", "other", "profile_a", "profile_b"})
        EXPECT_TRUE(keychain.Set(key, std::string("{\"of\":\"") + key + "\"}"));
    EXPECT_TRUE(keychain.Delete("other"));
    // `AllKeys` joins the keys with commas, so a key that has one could not be told from two keys.
    EXPECT_FALSE(keychain.Set("two,keys", "x"));

    // Reads from the file what the first object has stored.
    const FileKeychain reopened;
    EXPECT_EQ(reopened.AllKeys(), "profile_b,profile_a");
    EXPECT_EQ(reopened.Get("profile_a"), R"({"of":"profile_a"})");
    EXPECT_EQ(reopened.Get("other"), "");
    EXPECT_TRUE(IsPrivate(FileKeychain::FileName));
}

TEST_F(DesktopServicesTest, ADamagedKeychainIsNotOverwritten) {
    // The text breaks off inside a string, so it does not parse.
    const std::string damaged = R"({"profile_a": "s3cr3t)";
    folder.Write(FileKeychain::FileName, damaged);
    FileKeychain keychain;
    // Storing would replace the file and lose whatever could still be rescued from it.
    EXPECT_FALSE(keychain.Set("new", "value"));
    EXPECT_EQ(keychain.AllKeys(), "");
    EXPECT_EQ(folder.Read(FileKeychain::FileName), damaged);
    EXPECT_TRUE(Logs.Contains("cannot be read"));
    // The log may tell of the damage, but must not quote the contents, which are secrets.
    EXPECT_FALSE(Logs.Contains("s3cr3t"));
}

TEST_F(DesktopServicesTest, RemoteValuesComeFromTheSettingsFile) {
    // The order matters, as the cases share one file: the first needs it to be absent, which
    // counts as a success that leaves the default of `true`. A value of the wrong type fails the
    // fetch and leaves the default too.
    const std::tuple<const char*, FetchStatus, bool> cases[] = {
        {nullptr, FetchStatus::Success, true},
        {R"({"up": false})", FetchStatus::Success, false},
        {R"({"up": "no"})", FetchStatus::Failure, true},
        {"{", FetchStatus::Failure, true},
    };
    for (const auto& [file, status, value] : cases) {
        if (file)
            folder.Write(FileRemoteConfig::FileName, file);
        FileRemoteConfig config;
        config.SetDefaults({{"up", true}}, [] {});
        // Fetched values are put to use from inside the callback, so one step covers both.
        config.Fetch(0s, [&](FetchTaskState) { config.Activate([](bool) {}); });
        Step();
        EXPECT_EQ(std::pair(config.LastFetch().Status, config.GetBool("up")), std::pair(status, value));
    }
}

TEST_F(DesktopServicesTest, SavedPicturesStayInTheirAlbumAndReplaceNothing) {
    FolderGallery gallery(folder.Path() / "gallery");
    std::vector<std::string> results;
    // The last two would both end up as "shot.png" in the data folder, one through the album and
    // one through the name: "gallery/../shot.png" and "gallery/Album/../../shot.png".
    const std::pair<const char*, const char*> saves[] = {
        {"Album", "shot.png"}, {"Album", "shot.png"}, {"..", "shot.png"}, {"Album", "../../shot.png"}};
    for (const auto& [album, name] : saves)
        gallery.SaveImage(SolidPng(4, 4), album, name, [&](bool saved, const std::string& path) {
            // Paths are made relative, as the data folder's own place is not known to the test.
            results.push_back(saved ? fs::relative(path, folder.Path()).string() : "failed");
        });
    Step();
    EXPECT_THAT(results, ElementsAre("gallery/Album/shot.png", "gallery/Album/shot (2).png", "failed", "failed"));
    // The second picture got a number, and its contents arrived whole.
    EXPECT_EQ(folder.Read("gallery/Album/shot (2).png"), ToText(SolidPng(4, 4)));
    EXPECT_FALSE(folder.Exists("shot.png"));
}

TEST_F(DesktopServicesTest, ThePickerTakesTheChosenFileOrTheNewestPicture) {
    const auto pickedWidth = [&](std::optional<std::string> chosen) {
        FolderGallery gallery(folder.Path() / "gallery", chosen);
        // Stays at -1 if the callback never comes, which tells that apart from 0 for no picture.
        int width = -1;
        gallery.PickImage("", "image/png", [&](const std::optional<std::string>& path) {
            const TexturePtr picture = path ? gallery.LoadImage(*path, 16) : nullptr;
            width = picture ? picture->Width : 0;
        });
        Step();
        return width;
    };
    EXPECT_EQ(pickedWidth(std::nullopt), 0);

    folder.Write("gallery/old.png", ToText(SolidPng(4, 4)));
    // The extension in capitals must count as well. The picture is 40 wide and is loaded with a
    // limit of 16 a side.
    folder.Write("gallery/new.JPG", ToText(EncodeJpeg(SolidTexture(40, 30))));
    // Written last, so the newest file is not a picture and has to be passed over.
    folder.Write("gallery/notes.txt", "no picture");
    const fs::path old = folder.Path() / "gallery/old.png";
    // Files written in quick succession may get the same time, so the older one is set back by an
    // hour.
    fs::last_write_time(old, fs::last_write_time(old) - 1h);
    EXPECT_EQ(pickedWidth(std::nullopt), 16);
    EXPECT_EQ(pickedWidth(old), 4);
    // A chosen file that is missing gives nothing; the newest picture does not take its place.
    EXPECT_EQ(pickedWidth(folder.Path() / "missing.png"), 0);
}

TEST_F(DesktopServicesTest, TheInboxDeliversEachWholeLineOnce) {
    std::vector<std::string> heard;
    // Called for its effect alone: the inbox has to be running to look at its file.
    Service<Inbox>();
    Service<DeepLinks>().Activated.Subscribe([&](auto& url) { heard.push_back(url); });
    Service<PushMessaging>().TokenReceived.Subscribe([&](auto& token) { heard.push_back(token); });
    Service<PushMessaging>().MessageReceived.Subscribe([&](const PushMessage& message) {
        heard.push_back(message.Data.at("payload") + (message.NotificationOpened ? " opened" : ""));
    });
    const std::string lines = R"({"push_token": "t0k"}
{"link": 7}
{"push": {"payload": {"ref": 1}}, "opened": true}
{"push": {"payload": "text"}}
{"link": "https://game.test/invite"}
)";
    // The first line takes 22 characters with its line break, so 30 end inside the second. Nothing
    // may be delivered yet, not even the first line, which is whole.
    folder.Write(Inbox::FileName, lines.substr(0, 30));
    Advance(2);
    EXPECT_THAT(heard, testing::IsEmpty());
    // Writes the same beginning again, and the token must still be heard only once.
    folder.Write(Inbox::FileName, lines);
    Advance(3);
    EXPECT_THAT(heard, ElementsAre("t0k", R"({"ref":1} opened)", "text", "https://game.test/invite"));
    EXPECT_EQ(Logs.Count("Line 2 of"), 1);
}

// A second launch hands its link over: each posted line comes once, also one posted between two looks.
TEST_F(DesktopServicesTest, PostedLinksComeOnceEachInOrder) {
    std::vector<std::string> heard;
    Service<Inbox>();
    Service<DeepLinks>().Activated.Subscribe([&](auto& url) { heard.push_back(url); });
    ASSERT_TRUE(Inbox::Post(folder.Path(), Json{{"link", "quorvane://a/invite?data=1"}}));
    // The quotes and the line break are escaped in the JSON, so the link still takes up a single
    // line of the file.
    ASSERT_TRUE(Inbox::Post(folder.Path(), Json{{"link", "quorvane://b/\"x\"\n"}}));
    EXPECT_TRUE(IsPrivate(Inbox::FileName));
    Advance(1.5);
    // Posted after the inbox has taken the first two, which must not come again.
    ASSERT_TRUE(Inbox::Post(folder.Path(), Json{{"link", "quorvane://c"}}));
    Advance(2);
    EXPECT_THAT(heard, ElementsAre("quorvane://a/invite?data=1", "quorvane://b/\"x\"\n", "quorvane://c"));
    // The file is gone once its lines are delivered.
    EXPECT_FALSE(folder.Exists(Inbox::FileName));
    EXPECT_FALSE(Inbox::Post(folder.Path() / "missing", Json{{"link", "x"}}));
}

TEST_F(DesktopServicesTest, OneClientAtATimeHoldsTheDataFolder) {
    // Held in an optional so that `reset` can destroy the lock, and so release it, in the middle
    // of the test.
    std::optional<ClientLock> first(std::in_place, folder.Path());
    EXPECT_EQ(first->GetState(), ClientLock::State::Held);
    // A second lock is refused even within the same process.
    EXPECT_EQ(ClientLock(folder.Path()).GetState(), ClientLock::State::HeldElsewhere);
    first.reset();
    EXPECT_EQ(ClientLock(folder.Path()).GetState(), ClientLock::State::Held);
    // A folder that is missing is told apart from one that another client holds.
    EXPECT_EQ(ClientLock(folder.Path() / "missing").GetState(), ClientLock::State::Unavailable);
}

TEST_F(DesktopServicesTest, TheOpenerGetsWebAndMailAddressesAsOneArgument) {
    const fs::path program = folder.Path() / "opener";
    // The script writes the number of its arguments and the first of them to a log beside itself,
    // which shows exactly what it was given.
    folder.Write("opener", "#!/bin/sh\nprintf '%s %s\\n' $# \"$1\" >> \"$0.log\"\n");
    // The script must be executable, or it could not be started.
    fs::permissions(program, fs::perms::owner_all);
    auto& opener = Engine::Current().Install<UrlOpener>(std::make_unique<DesktopUrlOpener>(program));
    // The first address holds characters that a shell would act on, and they have to arrive as
    // plain text. Other schemes, an option and an address with a line break must not reach the
    // program, while the case of the scheme does not matter.
    for (const char* url : {"https://a.test/$(echo x); y&z", "market://details?id=a", "file:///etc/passwd", "--help",
                            "https://a.test/\n", "MAILTO:a@b.test"}) {
        opener.Open(url);
        // The program runs on its own, so each run is awaited before the next, which also keeps
        // the log in order.
        ASSERT_TRUE(PumpUntil([&] { return !opener.IsOpening(); }));
    }
    // The count of 1 shows that the address was not split at its space.
    EXPECT_EQ(folder.Read("opener.log"), "1 https://a.test/$(echo x); y&z\n1 MAILTO:a@b.test\n");
    EXPECT_TRUE(Logs.Contains("market://details?id=a"));

    DesktopUrlOpener(folder.Path() / "missing").Open("https://a.test/");
    EXPECT_TRUE(Logs.Contains("cannot be started"));
}

TEST_F(DesktopServicesTest, SharingCopiesTheInvitationWithoutLoggingIt) {
    ClipboardShareSheet().Share({"Title", "Join me", "https://game.test/invite?data=abc"});
    // The title is left out; only the text and the link are copied, each on its own line.
    EXPECT_EQ(Service<Clipboard>().Text(), "Join me\nhttps://game.test/invite?data=abc");
    EXPECT_FALSE(Logs.Contains("data=abc"));
}

} // namespace

} // namespace qv::test
