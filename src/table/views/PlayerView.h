#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/gallery/UserPhotoViewer.h"
#include "core/records/UserItem.h"
#include "engine/cards/CardValue.h"
#include "platform/input/Handlers.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/views/Anchor.h"
#include "table/views/FilledTimer.h"
#include "table/views/PlayerBacklight.h"
#include "table/views/PlayerHand.h"
#include "table/views/PlayerTrick.h"
#include "table/views/PlayerTrump.h"
#include "table/views/SeatBalloons.h"
#include "table/services/TableGiftAnimator.h"
#include "table/services/TableSmileView.h"

#include <optional>
#include <string>

namespace qv {

// One seat of the table: its player, bid, score, turn timer and hand.
class PlayerView : public platform::Component {
public:
    // A seat name shows at most this many characters.
    static constexpr std::size_t NameLength = 11;
    static constexpr float ClickTime = 0.4f; // The longest press that counts as a tap.

    qv::Anchor Anchor = qv::Anchor::Bot;
    platform::Ref<SpriteNormalizer> Avatar;
    platform::Ref<platform::GameObject> OfflineLock;
    platform::Ref<platform::Image> LeagueFrame;
    platform::Ref<platform::Image> LeagueMark;
    platform::Ref<platform::Text> ScreenNameText, ScoreText, BoltsText, BarrelsText, SurrenderBoltsText;
    platform::Ref<PlayerHand> Hand;
    platform::Ref<FilledTimer> Timer;
    platform::Ref<PlayerBacklight> Backlight;
    platform::Ref<PlayerTrick> Trick;
    platform::Ref<qv::BalloonOrderAnimator> BalloonOrderAnimator;
    platform::Ref<qv::BalloonPhraseAnimator> BalloonPhraseAnimator;
    platform::Ref<qv::BalloonMarriageAnimator> BalloonMarriageAnimator;
    platform::Ref<qv::PlayerTrump> PlayerTrump;
    platform::Ref<platform::Image> TimerCircle;
    platform::SpritePtr TimerCircleGold, TimerCircleGreen;
    platform::Ref<UserPhotoViewer> PhotoViewer;
    platform::TexturePtr DefaultAvatarTexture;
    platform::Ref<TableGiftAnimator> ChatUserGiftAnimator; // Flies gifts from this seat.
    platform::Ref<TableSmileView> SmileView;
    platform::Ref<platform::Transform> UserGiftPoint; // Where gifts to and from this seat fly; else the seat itself.

    virtual void Init();
    virtual void SetDefaultState();
    virtual void SetUserInfo(const UserItem& user, bool isLocal, bool isSinglePlayer);
    const std::optional<UserItem>& GetUserItem() const { return *_userItem; }
    virtual void SetOnline(bool value);
    void UpdateUsername();
    virtual void SetBid(int bid, int taken);
    virtual void SetScore(int total, int bolts, int barrelsAttempts, int surrenderBolts);
    void Surrender();

    // Turn timers: times in milliseconds; `gold` marks a golden round's or a barrel seat's turn.
    virtual void GoBid(int moveTime, int moveTimeLeft, int moveTimePenalty, bool gold);
    virtual void GoTakeWidow(int moveTime, int moveTimeLeft, int moveTimePenalty, bool gold);
    virtual void GoDiscard(int moveTime, int moveTimeLeft, int moveTimePenalty, bool gold);
    virtual void GoPlay(bool isLocal, const CardList& validCards, int moveTime, int moveTimeLeft, int moveTimePenalty,
                        bool gold);
    void MinimizeChatsAndShowYourTurnIfNeeded();
    void MinimizeChatsAndShowYourTurn();
    virtual void StopTimer();
    virtual void SetTakeWidow() { StopTimer(); }

    // The trump sign of a marriage, and its announcement when the suit is new for this seat.
    void SetTrumpSuit(CardSuit suit);
    // As a number: 0 shows no mark, 5 the ace-marriage mark.
    virtual void SetTrumpSuit(int suit) { SetTrumpSuit(static_cast<CardSuit>(suit)); }
    // The partner cards of the marriage just led light up in the hand.
    virtual void LightUpMarriage();
    void LightUpMarriageBalloons();
    const CardList& LightUpCards() const { return *_lightUpCards; }

    virtual void ShowBalloonBid(int bid, bool force);
    // An empty name shows the message alone.
    virtual void ShowBalloonPhrase(const std::string& receiverName, const std::string& message);
    void ShowBalloonPhraseImmutable(const std::string& receiverName, const std::string& message);
    void HideBalloonPhrase();
    void HideBalloonPhraseIfImmutable();

    void AvatarPointerDown(const platform::PointerEvent& event);
    void AvatarPointerUp(const platform::PointerEvent& event);
    // What the table asks of this seat's hand.
    virtual void MakeCardsInvalid();
    // Lays `card` on the table from this seat.
    virtual void SetPlay(const CardValue& card, bool isLocal);
    // Puts a hand card into the discard slot of `zone`.
    virtual void SetDiscard(const CardValue& card, int zone);
    virtual void SetDiscards(const CardList& cards);
    virtual void ReturnDiscardCard(Card& card);
    virtual void ReturnCardsImmediately(const CardViews& cards);
    // The cards of a retake claim, face up.
    virtual void ShowRetakeCards(const CardList& cards, const std::string& rule, bool isLocal);

    // Chat effects at this seat. Without a smile view or a gift animator they show nothing.
    virtual void ShowBalloonSmile(const platform::SpritePtr& smile);
    // A world position.
    virtual platform::Vector3 UserGiftDestination() const;
    virtual void LaunchUserGiftMessage(const platform::SpritePtr& gift, platform::Vector3 from, platform::Vector3 to);

    virtual void ShowPlayerAvatar();
    virtual void ShowProfile();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void RunTimer(int moveTime, int moveTimeLeft, int moveTimePenalty, bool gold, FilledTimer::Action firstWarn,
                  FilledTimer::Action secondWarn, bool haptic);
    // A warning of the local seat's timer.
    FilledTimer::Action MinimizeChatsWarning() const;
    bool TakesPresses() const;

    platform::Transient<std::optional<UserItem>> _userItem;
    platform::Transient<int> _score, _bolts, _barrels, _surrenderBolts;
    platform::Transient<bool> _avatarLoaded;
    platform::Transient<bool> _isMainPlayer;
    platform::Transient<double> _startTime;
    platform::Transient<CardSuit> _lastSuit;
    platform::Transient<CardList> _lightUpCards;
    platform::Transient<std::string> _marriageMessage;
    platform::Transient<std::optional<std::string>> _trumpMessage;
    platform::Transient<CardSuit> _marriageSuit;
    platform::Transient<int> _marriageValue;
};

} // namespace qv
