#include "platform/net/Url.h"

#include <gmock/gmock.h>

namespace qv::test {

namespace {

using namespace platform;

TEST(UrlTest, ReadsAddressesAndRefusesAmbiguousOnes) {
    const std::pair<const char*, const char*> cases[] = {
        {"HTTPS://Game.Test:443//api/a?b=c#top", "https://game.test//api/a?b=c"},
        {"ws://[::1]:4000?x", "ws://[::1]:4000/?x"},
        {"http://a.test/my фото%20.png", "http://a.test/my%20%D1%84%D0%BE%D1%82%D0%BE%20.png"},
        {"http://127.0.0.1@evil.test/", ""},
        {"http://127.0.0.1:80\\@evil.test/", ""},
        {"wss://a.test/?token=x\r\nCookie: y", ""},
        {"https://a.test:65536/", ""},
        {"https://[a.test]/", ""},
        {"https:///path", ""},
        {"file://a/etc/passwd", ""},
        {"uploads/a.png", ""},
    };
    for (const auto& [text, expected] : cases) {
        const auto url = Url::Parse(text);
        EXPECT_EQ(url ? url->ToString() : "", expected) << text;
    }
    EXPECT_EQ(Url::Parse("https://a.test//api/a?b=/c")->Path(), "//api/a");
}

TEST(UrlTest, OnlyLoopbackMayGoUnencrypted) {
    for (const char* text :
         {"http://127.8.0.1", "ws://LOCALHOST:1", "http://[::1]", "https://a.test", "wss://10.0.0.1"})
        EXPECT_EQ(RefusalOf(Url::Parse(text)), "") << text;
    for (const char* text :
         {"http://127.0.0.1.evil.test", "ws://localhost.evil.test", "http://128.0.0.1", "ws://[::2]"})
        EXPECT_THAT(RefusalOf(Url::Parse(text)), testing::HasSubstr("unencrypted")) << text;
}

} // namespace

} // namespace qv::test
