/*
 * Tracks sent requests by id and reports each outcome through its callback during the Poll phase,
 * never from inside Send or Abort. The backend supplies Start and Pump; time-outs and aborts are
 * handled here.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/FakeHttpClient.h"

namespace qv::platform {

std::unique_ptr<HttpClient> HttpClient::CreateDefault() {
    return std::make_unique<FakeHttpClient>();
}

HttpRequestId HttpClient::Send(HttpRequest request, Callback callback) {
    // Filled in before Start, so the backend sees the final time-outs.
    request.ConnectTimeout = request.ConnectTimeout.value_or(ConnectTimeout);
    request.Timeout = request.Timeout.value_or(RequestTimeout);
    Pending pending{.Work = Start(request),
                    .Done = std::move(callback),
                    .ConnectTimeout = *request.ConnectTimeout,
                    .Timeout = *request.Timeout};
    _pending.emplace(++_lastId, std::move(pending));
    return _lastId;
}

void HttpClient::Abort(HttpRequestId id) {
    if (const auto found = _pending.find(id); found != _pending.end())
        found->second.Work.reset();
}

float HttpClient::Progress(HttpRequestId id) const {
    const auto found = _pending.find(id);
    return found != _pending.end() && found->second.Work ? found->second.Work->Progress : 1;
}

void HttpClient::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Poll)
        return;
    Pump();
    const HttpRequestId newest = _lastId; // What a callback sends waits for the next frame.
    for (auto next = _pending.begin(); next != _pending.end() && next->first <= newest;) {
        // Stepping on first keeps the loop valid across the erase. The entry is gone before its
        // callback runs, so Progress gives 1 there.
        const auto current = next++;
        if (const auto outcome = current->second.TakeOutcome()) {
            const Callback done = std::move(current->second.Done);
            _pending.erase(current);
            if (done)
                done(*outcome);
        }
    }
}

std::optional<HttpResponse> HttpClient::Pending::TakeOutcome() {
    if (!Work)
        return HttpResponse::Failed("the request was aborted", HttpRequestState::Aborted);
    // Checked ahead of the time-outs, so an answer that arrives on the very frame the time runs
    // out still counts.
    if (Work->Response)
        return std::move(Work->Response);
    if (!Work->Connected && Timer.HasReached(ConnectTimeout))
        return HttpResponse::Failed("connecting timed out", HttpRequestState::ConnectionTimedOut);
    if (Timer.HasReached(Timeout))
        return HttpResponse::Failed("the request timed out", HttpRequestState::TimedOut);
    return std::nullopt;
}

} // namespace qv::platform
