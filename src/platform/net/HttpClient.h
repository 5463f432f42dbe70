#pragma once

#include "platform/Engine.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/NetworkTimer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace qv::platform {

using HttpRequestId = std::uint64_t;

// Sends requests in the background. Each ends in exactly one call of its callback, on a later frame; those still
// under way when the engine ends are dropped.
class HttpClient : public FrameService {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static std::unique_ptr<HttpClient> CreateDefault();

    // Seconds, for requests that name none of their own.
    double ConnectTimeout = 20;
    double RequestTimeout = 60;

    HttpRequestId Send(HttpRequest request, Callback callback);

    // Ends a request that is under way as aborted.
    void Abort(HttpRequestId id);

    // The share of the body that has arrived, from 0 to 1; 1 once the request has ended.
    float Progress(HttpRequestId id) const;

    // Requests that have not yet ended.
    bool IsBusy() const { return !_pending.empty(); }

    void OnFrame(FramePhase phase) override;

protected:
    // A backend's side of one request. The client lets go of it when the request ends.
    struct Transfer {
        virtual ~Transfer() = default;

        bool Connected = false;
        float Progress = 0;
        std::optional<HttpResponse> Response;
    };

    virtual std::shared_ptr<Transfer> Start(const HttpRequest& request) = 0;

    // Moves the transfers on without waiting.
    virtual void Pump() = 0;

private:
    struct Pending {
        std::shared_ptr<Transfer> Work; // None once aborted.
        Callback Done;
        double ConnectTimeout = 0;
        double Timeout = 0;
        NetworkTimer Timer;

        std::optional<HttpResponse> TakeOutcome();
    };

    std::map<HttpRequestId, Pending> _pending;
    HttpRequestId _lastId = 0;
};

} // namespace qv::platform
