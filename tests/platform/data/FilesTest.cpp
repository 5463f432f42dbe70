/*
 * Checks, on real folders, the writable DataFolder, the helper that creates private folders and
 * the Resources that loads assets by name. DataFolder and Resources both resolve names below a
 * root and refuse one that leads out of it. Most tests build their objects on a TempFolder of
 * their own; the first uses the service of the harness, so that a restart can be seen to remove
 * its folder. Tests of locations set the environment through a ScopedEnvironment.
 */
#include "platform/data/DataFolder.h"
#include "platform/data/Resources.h"
#include "platform/graphics/ImageCodec.h"
#include "support/Harness.h"
#include "support/ScopedEnvironment.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace std::string_literals;
using testing::ElementsAre;
namespace fs = std::filesystem;

using FilesTest = Harness;

TEST_F(FilesTest, DataFolderWritesReplacesAndDeletes) {
    auto& folder = Service<DataFolder>();
    EXPECT_EQ(folder.Read("shots/a.bin"), std::nullopt);
    EXPECT_TRUE(folder.Write("shots/a.bin", "a longer first text"));
    // Shorter than the 19 bytes before it and with a zero byte inside, so neither a leftover tail
    // nor a cut at the zero goes unnoticed.
    EXPECT_TRUE(folder.Write("shots/a.bin", "x\0y"s));
    EXPECT_EQ(folder.Read("shots/a.bin"), "x\0y"s);
    EXPECT_EQ(folder.Read("shots"), std::nullopt);
    EXPECT_FALSE(folder.Write("shots", "over a folder"));
    // The two entries are the folder "shots" and the file "a.bin" in it.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Path()), {}), 2) << "a draft was left behind";

    EXPECT_TRUE(folder.Delete("shots/a.bin"));
    // Deleting what is already gone counts as success.
    EXPECT_TRUE(folder.Delete("shots/a.bin"));
    EXPECT_FALSE(folder.Exists("shots/a.bin"));

    // Copied first, because the service behind `folder` may not outlive the restart.
    const fs::path temporary = folder.Path();
    Restart();
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(FilesTest, SecretsAndTheirFolderAreTheUsersAlone) {
    const TempFolder home;
    DataFolder folder(home / "data");
    folder.Write("keychain", "public at first");
    // Replacing a file that was written with the default access must still narrow its mode to
    // 0600.
    folder.Write("keychain", "secret", FileAccess::Private);
    EXPECT_EQ(fs::status(home / "data/keychain").permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(home / "data").permissions(), fs::perms(0700));
}

TEST_F(FilesTest, NoNameLeadsOutsideTheFolder) {
    const TempFolder home;
    ASSERT_TRUE(WriteFile(home / "outside", "kept"));
    DataFolder folder(home / "data");
    // Makes "sub/../../outside" a path that the file system itself could follow.
    fs::create_directory(home / "data/sub");
    // These climb directly, climb through a folder that exists, give an absolute path, which would
    // replace the root when joined with `/`, and name the folder itself.
    for (const std::string& name : {"../outside"s, "sub/../../outside"s, (home / "outside").string(), ""s}) {
        EXPECT_EQ(Resources(folder.Path()).LoadText(name), std::nullopt) << name;
        EXPECT_EQ(folder.Read(name), std::nullopt) << name;
        EXPECT_FALSE(folder.Write(name, "changed")) << name;
        EXPECT_FALSE(folder.Delete(name)) << name;
    }
    EXPECT_EQ(ReadFile(home / "outside"), "kept");
}

TEST_F(FilesTest, TheUsersFolderFollowsTheEnvironment) {
    ScopedEnvironment environment;
    // An empty variable counts as unset.
    for (const char* name : {"HOME", "XDG_DATA_HOME", "QUORVANE_DATA_DIR"})
        environment.Set(name, "");
    EXPECT_EQ(DataFolder::UserLocation(), std::nullopt);
    environment.Set("HOME", "/h");
    EXPECT_EQ(DataFolder::UserLocation(), "/h/.local/share/quorvane");
    environment.Set("XDG_DATA_HOME", "/x");
    EXPECT_EQ(DataFolder::UserLocation(), "/x/quorvane");
    // The program's own variable wins over XDG_DATA_HOME, which wins over HOME. It is taken whole,
    // with no "quorvane" added.
    environment.Set("QUORVANE_DATA_DIR", "/second");
    EXPECT_EQ(DataFolder::UserLocation(), "/second");

    environment.Set("QUORVANE_DATA_DIR", "");
    // A relative path is passed over in favour of HOME, and once HOME is empty too no location is
    // left.
    environment.Set("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(DataFolder::UserLocation(), "/h/.local/share/quorvane");
    environment.Set("HOME", "");
    EXPECT_EQ(DataFolder::UserLocation(), std::nullopt);
}

TEST_F(FilesTest, CreatedFoldersAreTheUsersAloneAndAFileInTheWayIsAnError) {
    const TempFolder home;
    fs::create_directory(home / "open");
    // Set by hand, since the mode that create_directory gives depends on the umask.
    fs::permissions(home / "open", fs::perms(0755));
    std::error_code error;
    EXPECT_TRUE(CreatePrivateFolders(home / "open/a/b", error)) << error.message();
    EXPECT_EQ(fs::status(home / "open").permissions(), fs::perms(0755)) << "a folder that was there was changed";
    for (const char* made : {"open/a", "open/a/b"})
        EXPECT_EQ(fs::status(home / made).permissions(), fs::perms(0700)) << made;
    EXPECT_TRUE(CreatePrivateFolders(home / "open/a/b", error));

    ASSERT_TRUE(WriteFile(home / "file", ""));
    // The file is once the last part of the path and once in the middle; both must give the same
    // error.
    for (const char* blocked : {"file", "file/below"}) {
        EXPECT_FALSE(CreatePrivateFolders(home / blocked, error)) << blocked;
        EXPECT_EQ(error, std::errc::not_a_directory) << blocked;
    }
}

TEST_F(FilesTest, ResourcesAreLookedForInTheChosenFolderThenBesideTheProgramThenWhereAnInstallPutsThem) {
    const TempFolder chosen;
    ScopedEnvironment environment;
    environment.Set("QUORVANE_ASSETS", "");
    // Taken from the running program, so the expected places do not depend on the working
    // directory.
    const auto program = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_THAT(Resources::Places(), ElementsAre(program / "assets", program.parent_path() / "share/quorvane"));

    environment.Set("QUORVANE_ASSETS", chosen.Path().string());
    EXPECT_EQ(Resources::Places().front(), chosen.Path());
    EXPECT_EQ(Resources::Find(), chosen.Path());
    EXPECT_EQ(Resources().Root(), chosen.Path());

    // A chosen folder that does not exist is still listed first, but Find goes on to the next
    // place, here the assets beside the program.
    environment.Set("QUORVANE_ASSETS", (chosen / "absent").string());
    EXPECT_EQ(Resources::Find(), Resources::Places()[1]) << "the build has its assets beside the tests";
}

TEST_F(FilesTest, ResourcesLoadByPathAndGiveNoneForTheAbsentOrBroken) {
    const TempFolder root;
    const Texture dot{.Width = 1, .Height = 1, .Pixels = {1, 2, 3, 255}};
    ASSERT_TRUE(WriteFile(root / "Set/good.json", R"({"n": 1})"));
    ASSERT_TRUE(WriteFile(root / "Set/bad.json", "{"));
    ASSERT_TRUE(WriteFile(root / "Set/good.png", ToText(EncodePng(dot))));
    ASSERT_TRUE(WriteFile(root / "Set/bad.png", "no picture"));
    Resources resources(root.Path());

    EXPECT_EQ(resources.LoadJson("Set/good").value()["n"], 1);
    const TexturePtr picture = resources.LoadTexture("Set/good");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Pixels, dot.Pixels);
    // Compares the pointers: a second load must hand out the same texture.
    EXPECT_EQ(resources.LoadTexture("Set/good"), picture);
    // The names come sorted and without their suffix, ready for the load calls. Listing does not
    // open the files, so the broken one is there too.
    EXPECT_THAT(resources.List("Set", ".json"), ElementsAre("Set/bad", "Set/good"));
    EXPECT_THAT(resources.List("Absent", ".json"), testing::IsEmpty());

    for (const char* path : {"Set/absent", "Set/bad"}) {
        EXPECT_FALSE(resources.LoadJson(path)) << path;
        EXPECT_FALSE(resources.LoadTexture(path)) << path;
    }
    // One line for the broken JSON and one for the broken picture. An absent file is no error and
    // leaves no line.
    EXPECT_EQ(Logs.Count("'Set/bad'"), 2);
    EXPECT_EQ(Logs.Count("absent"), 0);
}

} // namespace
} // namespace qv::test
