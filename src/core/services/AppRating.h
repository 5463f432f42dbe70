#pragma once

namespace qv {

// What the core needs of the rate-the-app rules. The application installs them as an engine service.
class AppRating {
public:
    virtual ~AppRating() = default;

    // Counts a finished rating game and the user's place in it (1 to 3).
    virtual void SetGameFinished(int place) = 0;

    // Opens the rate popup if the stored counters call for it.
    virtual void ReturnToMainMenu() = 0;

    // Opens the application's page in the store.
    virtual void GoRateApp() = 0;
};

} // namespace qv
