/*
 * Checks the archive format from the outside in: ustar files are written and read back, broken or
 * oversized ones are refused with a reason, and an AssetBundle turns the pictures of such an
 * archive into sprite atlases. The archives are built in memory with WriteUstar, so the damage can
 * be done at known offsets. A bundle stands or falls as a whole: one bad picture or one limit
 * passed and there is none. The CRC-32 has a short test of its own.
 */
#include "platform/data/AssetBundle.h"
#include "platform/data/Crc32.h"
#include "platform/data/Encoding.h"
#include "platform/data/Ustar.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>

namespace qv::test {
namespace {

using namespace platform;

using Files = std::vector<std::pair<std::string, Bytes>>;

// For files that the writer must accept; `value` throws if it refuses them.
Bytes Archive(const Files& files) {
    return WriteUstar(files).value();
}

TEST(UstarTest, WrittenFilesReadBackInOrder) {
    // Five bytes padded to a block, 1500 bytes over three blocks, and a member that is a header
    // with nothing after it.
    const Files files = {{"a.txt", ToBytes("hello")}, {"dir/b.bin", Bytes(1500, 7)}, {"empty", {}}};
    const Bytes archive = Archive(files);
    EXPECT_EQ(archive.size() % 512, 0u);
    std::string error;
    const auto members = ReadUstar(archive, error);
    ASSERT_TRUE(members) << error;
    ASSERT_EQ(members->size(), 3u);
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ((*members)[i].Name, files[i].first);
        EXPECT_TRUE(std::ranges::equal((*members)[i].Content, files[i].second)) << files[i].first;
    }
    // The name field of ustar holds 100 bytes, and a name without a slash cannot be split to use
    // the prefix field.
    EXPECT_FALSE(WriteUstar({{std::string(101, 'x'), {}}}));
    EXPECT_FALSE(WriteUstar({{"", {}}}));
}

TEST(UstarTest, ABrokenArchiveIsRefusedWithItsReason) {
    // The content of each file fits one block, so the headers lie at 0 and 1024 and the contents
    // at 512 and 1536.
    const Bytes good = Archive({{"a.txt", ToBytes("hello")}, {"b.txt", ToBytes("world")}});
    struct Case {
        const char* Name;
        std::function<void(Bytes&)> Break;
        const char* Reason;
    };
    // In turn: the two zero blocks at the end are dropped, three of the five content bytes are
    // left, a letter of the name field changes, and the format's mark at 257 is spoilt. That last
    // change upsets the checksum as well, so the mark has to be tested first for this reason to be
    // given.
    const Case cases[] = {
        {"no closing block", [](Bytes& a) { a.resize(a.size() - 1024); }, "closing block"},
        {"cut in a member", [](Bytes& a) { a.resize(512 + 3); }, "past the end"},
        {"a changed byte", [](Bytes& a) { a[10] = 'Z'; }, "checksum"},
        {"not ustar", [](Bytes& a) { a[257] = 'x'; }, "not ustar"},
        {"a size past the end",
         [](Bytes& a) {
             // 77777 octal bytes in the second header, with its checksum mended.
             std::memcpy(a.data() + 1024 + 124, "00000077777", 11);
             // The checksum is the sum of the 512 header bytes, with its own field at 148 to 155
             // counted as spaces. Without the mending, the reader would report the checksum and
             // not the size.
             unsigned sum = 0;
             for (int i = 0; i < 512; ++i)
                 sum += (i >= 148 && i < 156) ? ' ' : a[1024 + i];
             // Six octal digits are enough, as 512 * 255 = 130560 is 377000 in octal.
             std::snprintf(reinterpret_cast<char*>(a.data()) + 1024 + 148, 8, "%06o", sum);
         },
         "past the end"},
    };
    for (const Case& c : cases) {
        Bytes archive = good;
        c.Break(archive);
        std::string error;
        EXPECT_FALSE(ReadUstar(archive, error)) << c.Name;
        EXPECT_THAT(error, testing::HasSubstr(c.Reason)) << c.Name;
    }
}

TEST(UstarTest, TheLimitsHoldOnSizeAndMembers) {
    Files files;
    for (int i = 0; i < 5; ++i)
        files.emplace_back("f" + std::to_string(i), Bytes(10, 1));
    const Bytes archive = Archive(files);
    std::string error;
    // Both limits are inclusive: the exact size and the exact count pass, and one less of either
    // is refused.
    EXPECT_TRUE(ReadUstar(archive, error, {.MaxBytes = archive.size(), .MaxMembers = 5}));
    EXPECT_FALSE(ReadUstar(archive, error, {.MaxBytes = archive.size(), .MaxMembers = 4}));
    EXPECT_THAT(error, testing::HasSubstr("over 4 members"));
    EXPECT_FALSE(ReadUstar(archive, error, {.MaxBytes = archive.size() - 1, .MaxMembers = 5}));
    EXPECT_THAT(error, testing::HasSubstr("over"));
}

TEST(Crc32Test, IsTheStandardChecksum) {
    // The customary check input for CRC-32 and its known result.
    EXPECT_EQ(Crc32(ToBytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32(Bytes()), 0u);
}

TEST(AssetBundleTest, TheAtlasHoldsThePicturesOfItsFolderOnly) {
    const Bytes archive = Archive({{"atlas/smile.png", SolidPng(8, 6)},
                                   {"atlas/wink.png", SolidPng(4, 4)},
                                   {"atlas/deeper/no.png", SolidPng(4, 4)},
                                   {"other/no.png", SolidPng(4, 4)},
                                   {"atlas/readme.txt", ToBytes("not a picture")}});
    const auto outcome = AssetBundle::Read(archive);
    ASSERT_TRUE(outcome.Bundle) << outcome.Error;
    // "other" holds a picture, but no atlas is made from that folder.
    EXPECT_FALSE(outcome.Bundle->LoadSpriteAtlas("other"));
    const SpriteAtlasPtr atlas = outcome.Bundle->LoadSpriteAtlas("atlas");
    ASSERT_TRUE(atlas);
    // Names lose the folder and the suffix. The picture in the deeper folder and the text file are
    // left out without an error.
    EXPECT_THAT(atlas->Names(), testing::UnorderedElementsAre("smile", "wink"));
    const SpritePtr smile = atlas->GetSprite("smile");
    ASSERT_TRUE(smile);
    // The sides differ, so a mix-up of width and height would show.
    EXPECT_EQ(smile->Source->Width, 8);
    EXPECT_EQ(smile->Source->Height, 6);
}

TEST(AssetBundleTest, APictureThatIsNoGoodPngRefusesTheBundle) {
    Bytes cut = SolidPng(8, 8);
    // The start of the file is still that of a PNG, so the bundle must decode the picture when it
    // is read to notice.
    cut.resize(cut.size() / 2);
    const std::pair<const char*, Bytes> cases[] = {
        {"text", ToBytes("not a picture")},
        {"a cut PNG", cut},
        {"a JPEG", EncodeJpeg(SolidTexture(8, 8))},
        {"too large", SolidPng(40, 8)},
    };
    AssetBundle::Limits limits;
    // Lets the 4 by 4 picture pass and refuses the one of 40 by 8 for its width alone.
    limits.Images.MaxSide = 32;
    for (const auto& [name, picture] : cases) {
        // The first picture is good, so the error has to name the second, and the good one does
        // not save the bundle.
        const auto outcome = AssetBundle::Read(Archive({{"atlas/a.png", SolidPng(4, 4)}, {"atlas/b.png", picture}}),
                                               limits);
        EXPECT_FALSE(outcome.Bundle) << name;
        EXPECT_THAT(outcome.Error, testing::HasSubstr("picture b")) << name;
    }
    EXPECT_FALSE(AssetBundle::Read(ToBytes("no archive at all")).Bundle);
}

TEST(AssetBundleTest, AnArchiveOverTheLimitsIsRefused) {
    Files many;
    for (int i = 0; i < 3; ++i)
        many.emplace_back("atlas/p" + std::to_string(i) + ".png", SolidPng(2, 2));
    const Bytes archive = Archive(many);
    // The bundle passes its limits on to the archive: exactly this size and three members are
    // allowed, while one member or one block less is refused.
    EXPECT_TRUE(AssetBundle::Read(archive, {.MaxBytes = archive.size(), .MaxMembers = 3}).Bundle);
    EXPECT_FALSE(AssetBundle::Read(archive, {.MaxBytes = archive.size(), .MaxMembers = 2}).Bundle);
    EXPECT_FALSE(AssetBundle::Read(archive, {.MaxBytes = archive.size() - 512, .MaxMembers = 3}).Bundle);
}

} // namespace
} // namespace qv::test
