#pragma once

#include "engine/model/GameCommand.h"
#include "platform/base/Object.h"

namespace qv {

// Where the offline server sends its commands; the table's `SinglePlayerInterface` is one. Each entry gets the
// server's live state, so whoever keeps it makes a `DeepCopy`.
class SinglePlayerLink : public platform::Object {
public:
    virtual void OnUpdateGameReceived(const GameCommand& command) = 0;
    virtual void OnReadyCards(const GameCommand& command) = 0;
    virtual void OnDealReceived(const GameCommand& command) = 0;
    virtual void OnRetakeReceived(const GameCommand& command) = 0;
    virtual void OnUpdateWaitForBidReceived(const GameCommand& command) = 0;
    virtual void OnUpdateWaitForTakeWidowReceived(const GameCommand& command) = 0;
    virtual void OnTakeWidowReceived(const GameCommand& command) = 0;
    virtual void OnUpdateWaitForDiscardReceived(const GameCommand& command) = 0;
    virtual void OnDiscardReceived(const GameCommand& command) = 0;
    virtual void OnSurrenderReceived(const GameCommand& command) = 0;
    virtual void OnUpdateWaitForFinalBidReceived(const GameCommand& command) = 0;
    virtual void OnWaitForPlayReceived(const GameCommand& command) = 0;
    virtual void OnUpdateWaitForPlayReceived(const GameCommand& command) = 0;
    virtual void OnResultsReceived(const GameCommand& command) = 0;
    virtual void OnGameDoneReceived(const GameCommand& command) = 0;
};

} // namespace qv
