// The byte and text codecs: each decoding undoes its encoding, and decoding any text is safe.
#include "FuzzInput.h"

#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "platform/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::platform;
    using qv::fuzz::Require;
    const qv::fuzz::Run run;
    const std::string_view text = qv::fuzz::Text(data, size);

    Require(Base64Decode(Base64Encode(text)) == text, "Base64 decodes what it encoded");
    if (const auto bytes = Base64Decode(text))
        Require(Base64Decode(Base64Encode(*bytes)) == bytes, "Base64 decodes what it encoded");
    Require(PercentDecode(PercentEncode(text)) == text, "percent decoding undoes the encoding");
    (void)PercentDecode(text);
    Require(Sha256(text).size() == 32, "a digest has 32 bytes");

    const std::u32string codePoints = utf8::Decode(text);
    Require(codePoints.size() == utf8::Length(text), "the length counts the decoded code points");
    Require(utf8::Decode(utf8::Encode(codePoints)) == codePoints, "UTF-8 decodes what it encoded");
    (void)utf8::Substring(text, codePoints.size() / 3, codePoints.size() / 2);
    (void)utf8::ToUpper(text);
    (void)utf8::ToLower(text);

    // The writer turns what is not UTF-8 into U+FFFD, so what it writes always parses.
    if (const auto tree = ParseJson(text))
        Require(ParseJson(WriteJson(*tree)) == tree && ParseJson(WriteIndentedJson(*tree)) == tree,
                "written JSON reads back as the same tree");
    Require(ParseJson(WriteJson(Json(std::string(text)))).has_value(), "a string of any bytes is written as JSON");
    return 0;
}
