#pragma once

#include "accounts/AuthManager.h"
#include "server/ServerHarness.h"
#include "support/LogCapture.h"

#include <algorithm>

namespace qv::test {

// The store's managers against the in-process back end in scripted mode, on the stepped clock.
class StoreHarness : public ServerHarness {
protected:
    // Quits and starts the client again on the same device, with a new scripted back end.
    void RestartClient() {
        Restart();
        auto& engine = platform::Engine::Current();
        engine.Install<platform::HttpClient>(platform::CreateCurlHttpClient());
        engine.Install<platform::SocketBackend>(platform::CreateAsioSocketBackend());
        backEnds = &engine.Install<LocalBackEnds>(std::make_unique<LocalBackEnds>());
        server = &StartServer(Folder.Path() / ("server" + std::to_string(++_runs)));
        PointClientAt(*server);
    }

    // Requests that reached the back end for `path`.
    int Asked(std::string_view path) const {
        const auto requests = server->Requests();
        return static_cast<int>(
            std::ranges::count_if(requests, [&](const server::RecordedRequest& r) { return r.Path == path; }));
    }

    // Zero-time frames until `condition` holds; fails the test when it never does.
    void Until(const std::function<bool()>& condition) { ASSERT_TRUE(PumpUntil(condition)); }

    // A device sign-in with the back end and the session stored, as the accounts manager leaves them.
    void SignIn(const std::string& device = "store-device") { UserId = SignInDevice(device).UserId; }

    // The accounts manager's event, as after a sign-in.
    void RaisePassed() {
        const HttpResponseResult result({"/api/users/sign_in_silent", platform::HttpRequestState::Finished},
                                        HttpResponseResult::Response{200, {}});
        Registry().Auth()->PassedAuthorization.Raise(result);
    }

    void StoreRating(int chips, int gems) {
        UserRating rating(R"({"id": "1"})");
        rating.SetChips(chips);
        rating.SetGems(gems);
        Preferences().SetUserRating(rating);
    }

    LogCapture Logs;
    std::string UserId;

private:
    int _runs = 0;
};

} // namespace qv::test
