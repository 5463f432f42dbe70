#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace qv::serversoak {

struct SoakOptions {
    int Clients = 200;
    double Misbehaving = 0.1; // Of the clients, drawn at random.
    double Seconds = 180;     // Of wall time the clients work.
    double Speed = 10;        // The back end's clock runs so much faster than the wall's, so that games end...
    int Deals = 5;            // ...and each game ends after so many deals, its winner drawn; 0 plays it to its end.
    std::uint64_t Seed = 1;
    double LatencyAim = 50; // Milliseconds the others' 99th percentile must stay under; 0 checks nothing.
};

struct SoakResult {
    int Clients = 0;
    std::vector<std::pair<std::string, int>> Misbehaving; // By kind.
    long Requests = 0;                                   // Of the others, answered.
    double P50 = 0, P99 = 0, Max = 0;                    // Their latencies, milliseconds...
    std::vector<double> P99ByMinute;                     // ...and the 99th percentile of each minute.
    double LongestStep = 0;                              // Milliseconds, of one turn of the back end's loop...
    double LongestStepAt = 0;                            // ...and when it began, seconds into the run.
    int Games = 0;                                       // Settled.
    int Reconciled = 0;                                  // Balances that match their ledger.
    int LetGo = 0;                                       // Connections the back end closed for a limit.
    int Waited = 0;                                      // Passcode tries refused for a wait.
    int Guessed = 0;                                     // Rooms a guesser got into.
    double StopSeconds = 0;                              // From the stop to the back end's end.
    std::vector<std::string> Faults;

    bool Passed() const { return Faults.empty(); }
    void Print(std::ostream& out, const SoakOptions& options) const;
};

// The local back end on a thread of its own and clients over loopback HTTP and socket: most play rating games, look
// at profiles and tops and open rooms; some misbehave (never read, read slowly, send garbage, guess passcodes and
// passwords, spend while they wait). Checks the others' latency, that every balance matches what its games and
// purchases say, that no bet stays held, no balance is below 0 and every game's stakes were whole, and that the back
// end stops soon.
SoakResult RunSoak(const SoakOptions& options);

} // namespace qv::serversoak
