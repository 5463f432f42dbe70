#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace qv::gamesoak {

struct SoakOptions {
    int Games = 50;
    int MaxDeals = 20;
    double DropShare = 0.05; // Of the sockets, each dropped once and opened again.
    std::uint64_t Seed = 1;
    double Step = 0.1; // Seconds of the stepped clock a frame.
};

struct SoakResult {
    int Games = 0;    // That ended or reached the deal limit.
    int Finished = 0; // Of those, the ones that ended.
    int Deals = 0;
    long Moves = 0; // Accepted by the back end.
    int Drops = 0;
    double WallSeconds = 0;
    std::vector<std::string> Faults;

    bool Passed() const { return Faults.empty(); }
    void Print(std::ostream& out) const;
};

// The local back end and three bot clients a game in one process, on one stepped clock, over real loopback sockets.
// Checks that every move the back end accepted is once in its journal and once, in order, in what each client saw
// (a client that dropped its socket sees the moves made while it was away only in the state), that selfplay's
// referee accepts every game, and that no legal move was refused.
SoakResult RunSoak(const SoakOptions& options);

} // namespace qv::gamesoak
