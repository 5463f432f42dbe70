/*
 * Overrides the controller's command handlers so that each only appends a line to `Calls`. A test
 * can then check which handler a command reached, and in what order, without the effects of the
 * real ones.
 */
#pragma once

#include "table/Quorvane.h"

#include <string>
#include <vector>

namespace qv::test {

// The controller with every handler noted as "Name command_type".
class NotingTable : public Quorvane {
public:
    std::vector<std::string> Calls;

// The name becomes text through `#Name`, so `QV_NOTE(Deal)` given a command of type "deal" notes
// "Deal deal". Because of `override`, a handler whose name or signature changes in the base class
// stops the build here.
#define QV_NOTE(Name)                                                                                                  \
    void Name(const GameCommand& command) override {                                                                   \
        Calls.push_back(#Name " " + command.CommandType);                                                              \
    }
    QV_NOTE(UpdateGame)
    QV_NOTE(ReadyCards)
    QV_NOTE(Deal)
    QV_NOTE(Retake)
    QV_NOTE(WaitForBid)
    QV_NOTE(WaitForTakeWidow)
    QV_NOTE(WaitForDiscard)
    QV_NOTE(WaitForFinalBid)
    QV_NOTE(WaitForPlay)
    QV_NOTE(ProcessWaitForBid)
    QV_NOTE(ProcessWaitForFinalBid)
    QV_NOTE(UpdateWaitForPlay)
    QV_NOTE(TakeWidow)
    QV_NOTE(Discard)
    QV_NOTE(Surrender)
    QV_NOTE(Results)
    QV_NOTE(GameDone)
    QV_NOTE(UpdateGameDone)
    QV_NOTE(ChatMessage)
    QV_NOTE(PlayersSettingsChanged)
    QV_NOTE(AdsBonus)
    QV_NOTE(ValidationError)
    QV_NOTE(UserMissed)
    QV_NOTE(UserRecovered)
#undef QV_NOTE
};

} // namespace qv::test
