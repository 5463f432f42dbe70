/*
 * Checks the server's password hashes, its URL-safe base64 and its user tokens. A stored hash is
 * one text of fields split by '$' that carries what a later check needs, and a token stands for a
 * user id until its lifetime ends, under a secret kept in a file. Times are passed in as plain
 * numbers, so expiry is tested without waiting.
 */
#include "server/Crypto.h"
#include "platform/data/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>

namespace qv::test {
namespace {

using namespace server;
using testing::HasSubstr;

TEST(CryptoTest, APasswordHashHasItsOwnSaltAndChecksOnlyItsPassword) {
    const std::string first = HashPassword("pass word", 10);
    const std::string second = HashPassword("pass word", 10);
    EXPECT_NE(first, second);
    EXPECT_THAT(first, testing::StartsWith("pbkdf2-sha256$10$"));
    EXPECT_TRUE(CheckPassword("pass word", first));
    EXPECT_TRUE(CheckPassword("pass word", second));
    for (const char* wrong : {"pass Word", "pass word ", ""})
        EXPECT_FALSE(CheckPassword(wrong, first)) << wrong;

    const std::string salt = first.substr(0, first.rfind('$'));
    // Each text lacks or spoils something the check needs. The last one replaces the count 10 by
    // 0: the search starts at index 14, just past the first '$', so it finds the '$' after the
    // count and keeps the salt and key as they were.
    const std::vector<std::string> broken = {"",
                                             "plain",
                                             "sha256$10$a$b",
                                             salt,
                                             salt + "$not base64!",
                                             "pbkdf2-sha256$0" + first.substr(first.find('$', 14))};
    for (const std::string& stored : broken)
        EXPECT_FALSE(CheckPassword("pass word", stored)) << stored;
}

TEST(CryptoTest, UrlSafeBase64HasNoPaddingAndTakesNoOtherAlphabet) {
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    // Sizes 1 and 2 are those where ordinary base64 pads, 3 fills a group exactly, and 256 takes
    // in every byte value.
    for (std::size_t size : {0, 1, 2, 3, 256}) {
        const std::string encoded = Base64UrlEncode(bytes.substr(0, size));
        EXPECT_EQ(encoded.find_first_of("+/="), std::string::npos) << size;
        EXPECT_EQ(Base64UrlDecode(encoded), bytes.substr(0, size)) << size;
    }
    for (const char* text : {"ab+c", "ab/c", "YQ==", "abcde", "ab c"})
        EXPECT_FALSE(Base64UrlDecode(text)) << text;
}

TEST(CryptoTest, TheSecretIsMadeOnceAndMustBeTheOwnersAlone) {
    const platform::TempFolder folder;
    const auto file = folder.Path() / "secret";
    Tokens made;
    ASSERT_EQ(made.Open(file), "");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // A second object on the same file must accept the first one's token, which shows that the
    // secret was read back and not made anew.
    Tokens reopened;
    ASSERT_EQ(reopened.Open(file), "");
    const std::string token = made.Issue("7", 1000);
    EXPECT_EQ(reopened.Verify(token, 1000), "7");
    EXPECT_EQ(reopened.Verify(token, 1000 + Tokens::Lifetime - 1), "7");
    // The end is exclusive: the last valid second is Lifetime - 1 after the issue.
    EXPECT_FALSE(reopened.Verify(token, 1000 + Tokens::Lifetime));

    ::chmod(file.c_str(), 0644);
    EXPECT_THAT(Tokens().Open(file), HasSubstr("readable by its owner only"));
    const auto shortFile = folder.Path() / "short";
    // Nine bytes. The mode is then set to 0600 so that the length, not the permissions, is the
    // reason for the refusal.
    std::ofstream(shortFile) << "too short";
    ::chmod(shortFile.c_str(), 0600);
    EXPECT_THAT(Tokens().Open(shortFile), HasSubstr("32 bytes"));
    EXPECT_FALSE(Tokens().Verify(token, 1000)); // Without a secret nothing passes.
}

} // namespace
} // namespace qv::test
