#pragma once

namespace qv {

// What the table reports of a finished game: `Managers::Instance()->Analytics<GameAnalytics>()`.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;

    virtual void SendRatingGameFinishEvent(bool isWinner) = 0;
    virtual void SendFreeGameFinishEvent(bool isWinner) = 0;
    virtual void SendSingleplayerFinishEvent(bool isWinner) = 0;
};

} // namespace qv
