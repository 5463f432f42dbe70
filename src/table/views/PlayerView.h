#pragma once

#include "core/records/UserItem.h"
#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "table/views/Anchor.h"
#include "table/views/PlayerHand.h"

namespace qv {

// One seat of the table: its player, bid, score, turn timer and hand.
class PlayerView : public platform::Component {
public:
    qv::Anchor Anchor = qv::Anchor::Bot;
    platform::Ref<PlayerHand> Hand;

    virtual void Init() {}
    virtual void SetDefaultState() {}
    virtual void SetUserInfo(const UserItem& /*user*/, bool /*isLocal*/, bool /*isSinglePlayer*/) {}
    virtual void SetBid(int /*bid*/, int /*taken*/) {}
    virtual void SetScore(int /*total*/, int /*bolts*/, int /*barrelsAttempts*/, int /*surrenderBolts*/) {}

    // Turn timers: times in milliseconds; `gold` marks a golden round's or a barrel seat's turn.
    virtual void GoBid(int /*moveTime*/, int /*moveTimeLeft*/, int /*moveTimePenalty*/, bool /*gold*/) {}
    virtual void GoTakeWidow(int /*moveTime*/, int /*moveTimeLeft*/, int /*moveTimePenalty*/, bool /*gold*/) {}
    virtual void GoDiscard(int /*moveTime*/, int /*moveTimeLeft*/, int /*moveTimePenalty*/, bool /*gold*/) {}
    virtual void GoPlay(bool /*isLocal*/, const CardList& /*validCards*/, int /*moveTime*/, int /*moveTimeLeft*/,
                        int /*moveTimePenalty*/, bool /*gold*/) {}
};

} // namespace qv
