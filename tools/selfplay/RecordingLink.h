#pragma once

#include "engine/bots/BotBehaviour.h"
#include "engine/offline/SinglePlayerLink.h"

#include <string>
#include <vector>

namespace qv::selfplay {

// Stands in for the table: keeps every command with its time, and asks for the deal as the table does.
class RecordingLink : public SinglePlayerLink {
public:
    struct Entry {
        double Time;
        std::string Name; // The command's type, with the kind of turn for "wait_for"; or "retake" or "surrender".
        GameCommand Command;
    };

    std::vector<Entry> Entries;

    // Has a bot play the user's seat from the next turn on.
    void PlayUserWith(BotBehaviour& bot) { _userBot = bot; }

    void OnUpdateGameReceived(const GameCommand& command) override;
    void OnReadyCards(const GameCommand& command) override;
    void OnDealReceived(const GameCommand& command) override;
    void OnRetakeReceived(const GameCommand& command) override;
    void OnUpdateWaitForBidReceived(const GameCommand& command) override;
    void OnUpdateWaitForTakeWidowReceived(const GameCommand& command) override;
    void OnTakeWidowReceived(const GameCommand& command) override;
    void OnUpdateWaitForDiscardReceived(const GameCommand& command) override;
    void OnDiscardReceived(const GameCommand& command) override;
    void OnSurrenderReceived(const GameCommand& command) override;
    void OnUpdateWaitForFinalBidReceived(const GameCommand& command) override;
    void OnWaitForPlayReceived(const GameCommand& command) override;
    void OnUpdateWaitForPlayReceived(const GameCommand& command) override;
    void OnResultsReceived(const GameCommand& command) override;
    void OnGameDoneReceived(const GameCommand& command) override;

private:
    void Record(const GameCommand& command, std::string name);

    // Records a turn; the user's bot when it has to answer it.
    BotBehaviour* RecordTurn(const GameCommand& command, const std::string& kind);

    platform::Ref<BotBehaviour> _userBot;
};

} // namespace qv::selfplay
