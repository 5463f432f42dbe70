/*
 * Keeps each request beside a weak pointer to its transfer, under the same index, and answers by
 * setting the transfer's response. Start answers from a matching route at once; the rest wait for
 * Respond. A request whose transfer was dropped or already answered no longer counts as waiting.
 */
#include "platform/net/FakeHttpClient.h"

namespace qv::platform {

void FakeHttpClient::Route(std::string urlPart, Handler handler) {
    // Start takes the first match, so putting new routes in front lets them override older ones.
    _routes.emplace(_routes.begin(), std::move(urlPart), std::move(handler));
}

void FakeHttpClient::Route(std::string urlPart, HttpResponse response) {
    Route(std::move(urlPart), [response = std::move(response)](const HttpRequest&) { return response; });
}

bool FakeHttpClient::Respond(std::string_view urlPart, HttpResponse response) {
    for (std::size_t i = 0; i < _requests.size(); ++i) {
        if (IsWaiting(i) && _requests[i].Url.find(urlPart) != std::string::npos) {
            Answer(i, std::move(response));
            return true;
        }
    }
    return false;
}

std::vector<std::string> FakeHttpClient::Waiting() const {
    std::vector<std::string> urls;
    for (std::size_t i = 0; i < _requests.size(); ++i)
        if (IsWaiting(i))
            urls.push_back(_requests[i].Url);
    return urls;
}

std::shared_ptr<HttpClient::Transfer> FakeHttpClient::Start(const HttpRequest& request) {
    const auto transfer = std::make_shared<Transfer>();
    transfer->Connected = Reachable;
    const std::size_t index = _requests.size();
    _requests.push_back(request);
    _transfers.push_back(transfer);
    for (const auto& [urlPart, handler] : _routes) {
        if (Reachable && request.Url.find(urlPart) != std::string::npos) {
            Answer(index, Handler(handler)(request)); // A copy: the handler may add routes.
            // Leaving the loop is required, as a handler that added a route has invalidated its
            // iterators.
            break;
        }
    }
    return transfer;
}

bool FakeHttpClient::IsWaiting(std::size_t index) const {
    const auto transfer = _transfers[index].lock();
    return transfer && !transfer->Response;
}

void FakeHttpClient::Answer(std::size_t index, HttpResponse response) {
    const bool tooLarge = response.Body.size() > _requests[index].MaxResponseBytes;
    // The transfer must still be alive: Respond checks that through IsWaiting, and Start holds it
    // itself.
    _transfers[index].lock()->Response = tooLarge ? HttpResponse::TooLarge() : std::move(response);
}

} // namespace qv::platform
