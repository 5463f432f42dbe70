#pragma once

#include "core/records/UserItem.h"
#include "engine/cards/CardValue.h"
#include "platform/graphics/Sprite.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "table/views/Anchor.h"
#include "table/views/PlayerHand.h"

#include <optional>
#include <string>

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

    virtual void StopTimer() {}
    virtual void SetOnline(bool /*online*/) {}
    virtual void MakeCardsInvalid() {}
    // Lays `card` on the table from this seat.
    virtual void SetPlay(const CardValue& /*card*/, bool /*isLocal*/) {}
    // Puts a hand card into the discard slot of `zone`.
    virtual void SetDiscard(const CardValue& /*card*/, int /*zone*/) {}
    virtual void SetDiscards(const CardList& /*cards*/) {}
    virtual void SetTakeWidow() {}
    virtual void ReturnDiscardCard(Card& /*card*/) {}
    virtual void ReturnCardsImmediately(const CardViews& /*cards*/) {}
    // The cards of a retake claim, face up.
    virtual void ShowRetakeCards(const CardList& /*cards*/, const std::string& /*rule*/, bool /*isLocal*/) {}
    // `suit` 0 shows no mark, 5 the ace-marriage mark.
    virtual void SetTrumpSuit(int /*suit*/) {}
    virtual void ShowBalloonBid(int /*bid*/, bool /*forced*/) {}
    virtual void ShowBalloonSmile(const platform::SpritePtr& /*smile*/) {}
    // Where a gift to or from this seat flies.
    virtual platform::Vector3 UserGiftDestination() const { return {}; }
    virtual void LaunchUserGiftMessage(const platform::SpritePtr& /*gift*/, platform::Vector3 /*from*/,
                                       platform::Vector3 /*to*/) {}
    // `receiver` is a user name, none for everybody; `text` is rich text, its names escaped.
    virtual void ShowBalloonPhrase(const std::optional<std::string>& /*receiver*/, const std::string& /*text*/) {}
};

} // namespace qv
