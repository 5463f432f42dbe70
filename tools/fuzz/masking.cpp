// The masking of secrets in the log: safe on any text, and a masked line is left as it is when masked again. The
// letters and digits of the input also make a secret value, which each of the usual forms must hide whole.
#include "FuzzInput.h"

#include <algorithm>
#include <cctype>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using qv::platform::Log;
    const qv::fuzz::Run run;
    const std::string_view text = qv::fuzz::Text(data, size);
    const std::string masked = Log::Redact(text);
    qv::fuzz::Require(Log::Redact(masked) == masked, "masking a masked line changes nothing");

    std::string secret;
    std::ranges::copy_if(text, std::back_inserter(secret), [](unsigned char c) { return std::isalnum(c) != 0; });
    if (secret.empty())
        return 0;
    struct Form {
        std::string_view Before;
        std::string_view After;
    };
    for (const auto& [before, after] :
         {Form{"Authorization: Bearer ", ""}, Form{"GET /v1/me?token=", "&page=2"}, Form{"password=", ""},
          Form{R"({"jwt":")", R"(","id":"1"})"}, Form{R"({"data":"{\"secret\":\")", R"(\"}"})"},
          Form{"Authorization: Bearer  ", ""}, Form{"Authorization: Bearer\t", ""}, Form{"{'jwt': '", "', 'id': 7}"},
          Form{"body=%7B%22jwt%22%3A%22", "%22%7D"}, Form{"Cookie: ", "\nnext"},
          Form{"https://cdn.test/a.png?w=2&sig=", "&h=3"}, Form{"pass_code=", "&x=1"}, Form{"passcode=", ""},
          Form{"pin=", ""}}) {
        const std::string line = std::string(before) + secret + std::string(after);
        qv::fuzz::Require(Log::Redact(line) == std::string(before) + "***" + std::string(after),
                          "a secret in a usual form is masked whole");
    }
    return 0;
}
