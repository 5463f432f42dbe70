#pragma once

#include "platform/net/HttpResponse.h"
#include "support/net/TestCertificate.h"

#include <functional>
#include <memory>
#include <vector>

namespace qv::test {

// A request as the server understood it.
struct ReceivedRequest {
    struct Part {
        std::string Name;
        std::string FileName;
        std::string Content;

        bool operator==(const Part&) const = default;
    };

    std::string Method;
    std::string Target;
    platform::HttpFields Headers;
    std::string Body;
    std::vector<Part> Parts; // Of a multipart body, by name.

    std::optional<std::string> Header(std::string_view name) const { return platform::FindHeader(Headers, name); }
};

// An HTTP server on a free port of 127.0.0.1; with a certificate, HTTPS. The handler runs on the server's threads.
class LoopbackHttpServer {
public:
    using Handler = std::function<platform::HttpResponse(const ReceivedRequest&)>;

    explicit LoopbackHttpServer(Handler handler, const TestCertificate* certificate = nullptr);
    ~LoopbackHttpServer();

    // `target` begins with a slash.
    std::string Url(const std::string& target = "/") const;

    std::vector<ReceivedRequest> Requests() const;

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

} // namespace qv::test
