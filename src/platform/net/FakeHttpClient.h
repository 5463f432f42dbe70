#pragma once

#include "platform/net/HttpClient.h"

#include <string>
#include <vector>

namespace qv::platform {

// The headless backend: it opens no socket. A request that no route matches waits for `Respond`, or times out.
class FakeHttpClient : public HttpClient {
public:
    using Interface = HttpClient;
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    // Everything sent so far, oldest first, with its time-outs filled in.
    const std::vector<HttpRequest>& Requests() const { return _requests; }

    // From now on, a request whose URL holds `urlPart` is answered on the next frame. The newest route wins.
    void Route(std::string urlPart, Handler handler);
    void Route(std::string urlPart, HttpResponse response);

    // Answers the oldest waiting request whose URL holds `urlPart`, on the next frame. False when none waits.
    bool Respond(std::string_view urlPart, HttpResponse response);

    // The URLs of the requests that wait for an answer, oldest first.
    std::vector<std::string> Waiting() const;

    // While false, new requests never connect.
    bool Reachable = true;

protected:
    std::shared_ptr<Transfer> Start(const HttpRequest& request) override;
    void Pump() override {}

private:
    bool IsWaiting(std::size_t index) const;
    void Answer(std::size_t index, HttpResponse response);

    std::vector<std::pair<std::string, Handler>> _routes;
    std::vector<HttpRequest> _requests;
    std::vector<std::weak_ptr<Transfer>> _transfers; // One per request.
};

} // namespace qv::platform
