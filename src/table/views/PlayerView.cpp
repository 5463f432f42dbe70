/*
 * Runs one seat by passing each table event to the part that shows it, such as the hand, timer,
 * bid panel or balloons. The seat itself keeps the user, the score counters, the last trump suit
 * and the data of a pending marriage announcement. A turn starts in one of the Go methods, which
 * all end up in RunTimer, and StopTimer ends it. SetUserInfo must come before SetScore, which
 * drops its values while there is no user. Delayed steps are started by method name and read their
 * data from fields when they fire.
 */
#include "table/views/PlayerView.h"

#include "core/feedback/SceneDLCManager.h"
#include "core/gallery/UserPhotoViewer.h"
#include "core/images/ImagesLoaderManager.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Localization.h"
#include "platform/text/Utf8.h"
#include "platform/time/Clock.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/views/CardsOnTable.h"
#include "table/views/HidePopups.h"
#include "table/views/StatusBar.h"
#include "table/views/YourTurn.h"

namespace qv {

using namespace platform;
using std::chrono::milliseconds;

namespace {

constexpr Color NegativeScore{255 / 255.0f, 186 / 255.0f, 167 / 255.0f, 1};
constexpr Color GoldScore{243 / 255.0f, 214 / 255.0f, 136 / 255.0f, 1};
constexpr Color PlainScore{177 / 255.0f, 255 / 255.0f, 167 / 255.0f, 1};

void ShowNumber(const Ref<Text>& text, int value) {
    if (text)
        text->SetText(std::to_string(value));
}

int MarriageValue(CardSuit suit) {
    switch (suit) {
    case CardSuit::suit_S:
        return 40;
    case CardSuit::suit_C:
        return 60;
    case CardSuit::suit_D:
        return 80;
    case CardSuit::suit_H:
        return 100;
    case CardSuit::suit_A:
        return 200;
    default:
        return 0;
    }
}

void MinimizeChats() {
    if (HidePopups::Instance)
        HidePopups::Instance->MinimizeChats();
}

} // namespace

void PlayerView::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    // Invoke and CancelInvoke refer to these methods by string, so a name changed here must be
    // changed in those calls too.
    methods.Add("ShowPlayerAvatar", &PlayerView::ShowPlayerAvatar);
    methods.Add("LightUpMarriage", &PlayerView::LightUpMarriage);
    methods.Add("LightUpMarriageBalloons", &PlayerView::LightUpMarriageBalloons);
}

void PlayerView::ShowBalloonSmile(const SpritePtr& smile) {
    if (SmileView)
        SmileView->ShowSmile(smile);
}

Vector3 PlayerView::UserGiftDestination() const {
    return UserGiftPoint ? UserGiftPoint->Position() : GetTransform().Position();
}

void PlayerView::LaunchUserGiftMessage(const SpritePtr& gift, Vector3 from, Vector3 to) {
    if (ChatUserGiftAnimator)
        ChatUserGiftAnimator->LaunchMessage(gift, from, to);
}

void PlayerView::Init() {
    if (Hand)
        Hand->Init();
    if (Timer)
        Timer->Init();
    if (Backlight)
        Backlight->Init();
}

void PlayerView::SetUserInfo(const UserItem& user, bool isLocal, bool /*isSinglePlayer*/) {
    _isMainPlayer = isLocal;
    // The flag is set when the load is requested, not when the picture arrives, so repeated calls
    // do not start it again. With no loader, or with a bot avatar, it stays unset and a later call
    // can still load a photo.
    if (!*_avatarLoaded && Avatar) {
        if (user.Photo && !user.Photo->empty()) {
            // Other players' pictures come only through the loader, with its limits on time, size and pixels.
            if (ImagesLoaderManager* loader = ImagesLoaderManager::Instance()) {
                loader->LoadImg(*user.Photo, Avatar.Get());
                _avatarLoaded = true;
            }
        } else if (user.BotAvatar) {
            Avatar->Normalize(user.BotAvatar);
        }
    }
    if (SceneDLCManager::Instance && LeagueFrame)
        SceneDLCManager::Instance->SetAvatarFrame(user.AvatarFrameId(), user.League, LeagueFrame.Get(),
                                                  LeagueFrame->GetRectTransform(), LeagueMark.Get(), nullptr, 0.75f);
    SetOnline(user.Online);
    // The user must be stored before UpdateUsername, which reads the name from this field.
    _userItem = user;
    UpdateUsername();
}

void PlayerView::SetOnline(bool value) {
    if (OfflineLock)
        OfflineLock->SetActive(!value);
}

void PlayerView::UpdateUsername() {
    // Without a named user the score texts are not redrawn either. SetScore has already stored its
    // numbers by then, so they appear with the next update that has a name.
    if (!_userItem->has_value() || (*_userItem)->Username.empty())
        return;
    if (ScreenNameText) {
        // Players' names are shown as they stand, never as markup.
        ScreenNameText->RichText = false;
        // A name cut to its first characters says so.
        const std::string& name = (*_userItem)->Username;
        // A name of 11 characters is shown whole; one of 12 becomes its first 11 and an ellipsis.
        const bool cut = utf8::Length(name) > NameLength;
        ScreenNameText->SetText(utf8::Substring(name, 0, NameLength) + (cut ? "\u2026" : ""));
    }
    ShowNumber(ScoreText, *_score);
    ShowNumber(BoltsText, *_bolts);
    ShowNumber(BarrelsText, *_barrels);
    ShowNumber(SurrenderBoltsText, *_surrenderBolts);
    // A score of -5 takes the negative colour, 0 and 879 the plain one, and 880 the gold one.
    if (ScoreText)
        ScoreText->SetColor(*_score < 0 ? NegativeScore : *_score >= 880 ? GoldScore : PlainScore);
}

void PlayerView::SetScore(int total, int bolts, int barrelsAttempts, int surrenderBolts) {
    if (!_userItem->has_value())
        return;
    _score = total;
    _bolts = bolts;
    _barrels = barrelsAttempts;
    _surrenderBolts = surrenderBolts;
    UpdateUsername();
}

// The returned action captures nothing, so it does not depend on this seat staying alive.
FilledTimer::Action PlayerView::MinimizeChatsWarning() const {
    return [] { MinimizeChats(); };
}

// StopTimer undoes the backlight and the timer but leaves the circle's sprite, which is why every
// run picks it anew.
void PlayerView::RunTimer(int moveTime, int moveTimeLeft, int moveTimePenalty, bool gold, FilledTimer::Action firstWarn,
                          FilledTimer::Action secondWarn, bool haptic) {
    if (Backlight)
        Backlight->Show();
    if (TimerCircle)
        TimerCircle->SetSprite(gold ? TimerCircleGold : TimerCircleGreen);
    if (Timer)
        Timer->Run(milliseconds{moveTime}, milliseconds{moveTimeLeft}, milliseconds{moveTimePenalty}, haptic,
                   std::move(firstWarn), std::move(secondWarn));
}

void PlayerView::GoBid(int moveTime, int moveTimeLeft, int moveTimePenalty, bool gold) {
    GoTakeWidow(moveTime, moveTimeLeft, moveTimePenalty, gold);
    // The panel shows "..." for both values while waiting, so the 0 passed as taken is not seen.
    if (Trick)
        Trick->SetBid(PlayerTrick::Waiting, 0);
}

// GoBid and GoDiscard start their timers through this virtual method, so an override changes those
// turns as well. Only the main player's seat gets the chat warnings and haptics.
void PlayerView::GoTakeWidow(int moveTime, int moveTimeLeft, int moveTimePenalty, bool gold) {
    const bool local = *_isMainPlayer;
    RunTimer(moveTime, moveTimeLeft, moveTimePenalty, gold, local ? MinimizeChatsWarning() : nullptr,
             local ? MinimizeChatsWarning() : nullptr, local);
}

void PlayerView::GoDiscard(int moveTime, int moveTimeLeft, int moveTimePenalty, bool gold) {
    GoTakeWidow(moveTime, moveTimeLeft, moveTimePenalty, gold);
    if (*_isMainPlayer && Hand)
        Hand->GoDiscard();
}

void PlayerView::GoPlay(bool isLocal, const CardList& validCards, int moveTime, int moveTimeLeft, int moveTimePenalty,
                        bool gold) {
    // The argument decides whether the seat gets warnings and playable cards, while haptics below
    // follow the flag stored by SetUserInfo.
    if (!isLocal)
        return RunTimer(moveTime, moveTimeLeft, moveTimePenalty, gold, nullptr, nullptr, false);
    // Both actions capture this seat, so it must outlive the timer's use of them. The first
    // warning shows the turn sign only if needed, the second shows it regardless.
    RunTimer(
        moveTime, moveTimeLeft, moveTimePenalty, gold, [this] { MinimizeChatsAndShowYourTurnIfNeeded(); },
        [this] { MinimizeChatsAndShowYourTurn(); }, *_isMainPlayer);
    if (Hand)
        Hand->GoHit(validCards);
}

void PlayerView::MinimizeChatsAndShowYourTurnIfNeeded() {
    if (Quorvane::Instance)
        Quorvane::Instance->ShowYourTurnIfNeeded();
    MinimizeChats();
}

void PlayerView::MinimizeChatsAndShowYourTurn() {
    if (Quorvane::Instance && Quorvane::Instance->YourTurn)
        Quorvane::Instance->YourTurn->Show(0);
    MinimizeChats();
}

void PlayerView::StopTimer() {
    if (Backlight)
        Backlight->Hide();
    if (Timer)
        Timer->Stop();
}

// The points taken arrive here too, so updating them also stops a timer that is running.
void PlayerView::SetBid(int bid, int taken) {
    StopTimer();
    if (Trick)
        Trick->SetBid(bid, taken);
}

void PlayerView::Surrender() {
    StopTimer();
    // For a hidden panel the taken value is not read, so -1 is only a filler.
    if (Trick)
        Trick->SetBid(PlayerTrick::Hidden, -1);
}

void PlayerView::SetDefaultState() {
    // Called without a name, this drops every delayed call of the seat, so a marriage announcement
    // or a held press from before the reset does not fire after it.
    CancelInvoke();
    if (Backlight)
        Backlight->SetDefaultState();
    if (Timer)
        Timer->Stop();
    if (Trick)
        Trick->SetBid(PlayerTrick::Hidden, -1);
    if (BalloonOrderAnimator)
        BalloonOrderAnimator->SetDefaultState();
    if (PlayerTrump)
        PlayerTrump->SetDefaultState();
}

// Updates the sign on every call but announces only a change of suit. The suit is remembered even
// when it is suit_I, so hearts twice in a row is announced once, while hearts, suit_I, hearts is
// announced twice.
void PlayerView::SetTrumpSuit(CardSuit suit) {
    if (PlayerTrump)
        PlayerTrump->SetTrump(suit);
    if (suit != CardSuit::suit_I && suit != *_lastSuit) {
        const int value = MarriageValue(suit);
        const std::string name = _userItem->has_value() ? (*_userItem)->Username : std::string();
        if (suit == CardSuit::suit_A) {
            _marriageMessage = Translate("StatusBar/CallAceMarriage", name, value);
            // An ace marriage names no trump. Clearing the text keeps LightUpMarriageBalloons from
            // repeating the trump of an earlier marriage.
            _trumpMessage = std::nullopt;
        } else {
            const std::string suitName(EnumName(suit));
            _marriageMessage = Translate("StatusBar/CallMarriage_" + suitName, name, value);
            _trumpMessage = Translate("StatusBar/Trump", Translate("Common/Suit/Ascii/" + suitName),
                                      Translate("Common/Suit/Text/" + suitName));
        }
        // The suit, value and texts wait in fields because the delayed call takes no arguments.
        _marriageSuit = suit;
        _marriageValue = value;
        Invoke("LightUpMarriageBalloons", 0.35f);

        const CardsOnTable* table = Quorvane::Instance ? Quorvane::Instance->CardsOnTable.Get() : nullptr;
        // Partner cards are worked out only when a single card with a known value lies on the
        // table. Otherwise the earlier list stays and no lighting is scheduled.
        if (table && table->CardsCount() == 1 && table->GetCards()[0] && table->GetCards()[0]->Value()) {
            const CardValue& led = *table->GetCards()[0]->Value();
            _lightUpCards->clear();
            if (suit == CardSuit::suit_A) {
                // For an ace marriage the partners are the aces of the other suits: with the ace
                // of hearts led, hearts is left out.
                for (const CardSuit other : AllSuits)
                    if (other != led.Suit())
                        _lightUpCards->emplace_back("id", 0, CardRank::rank_A, other);
            } else {
                // A led king of hearts gives the queen of hearts as partner; any other led rank
                // gives the king.
                const CardRank partner = led.Rank() == CardRank::rank_K ? CardRank::rank_Q : CardRank::rank_K;
                _lightUpCards->emplace_back("id", 0, partner, suit);
            }
            // Fires 0.2 seconds after the balloons, and the list is already filled by then for
            // LightUpCards to return.
            Invoke("LightUpMarriage", 0.55f);
        }
    }
    _lastSuit = suit;
}

void PlayerView::LightUpMarriage() {
    // The hand gives these values to its hidden cards and lights them up.
}

void PlayerView::LightUpMarriageBalloons() {
    if (Quorvane::Instance && Quorvane::Instance->StatusBar) {
        Quorvane::Instance->StatusBar->AddMessage(*_marriageMessage);
        // The first star in the call below unwraps the Transient and the second the optional,
        // which is why the optional is tested here.
        if (_trumpMessage->has_value())
            Quorvane::Instance->StatusBar->AddMessage(**_trumpMessage);
    }
    if (BalloonMarriageAnimator)
        BalloonMarriageAnimator->Show(*_marriageSuit, *_marriageValue);
}

void PlayerView::ShowBalloonBid(int bid, bool force) {
    if (BalloonOrderAnimator)
        BalloonOrderAnimator->Show(bid, force);
}

void PlayerView::ShowBalloonPhrase(const std::string& receiverName, const std::string& message) {
    // The bid balloon is reset first so that it does not stay up beside the phrase.
    if (BalloonOrderAnimator)
        BalloonOrderAnimator->SetDefaultState();
    if (BalloonPhraseAnimator)
        BalloonPhraseAnimator->Show(receiverName, message);
}

void PlayerView::ShowBalloonPhraseImmutable(const std::string& receiverName, const std::string& message) {
    if (BalloonOrderAnimator)
        BalloonOrderAnimator->SetDefaultState();
    if (BalloonPhraseAnimator)
        BalloonPhraseAnimator->ShowImmutable(receiverName, message);
}

void PlayerView::HideBalloonPhrase() {
    if (BalloonPhraseAnimator)
        BalloonPhraseAnimator->Hide();
}

// Leaves an ordinary phrase showing; HideBalloonPhrase removes either kind.
void PlayerView::HideBalloonPhraseIfImmutable() {
    if (BalloonPhraseAnimator && BalloonPhraseAnimator->IsImmutable())
        BalloonPhraseAnimator->Hide();
}

// Avatar presses count only in a game with other players and once the seat has a user.
bool PlayerView::TakesPresses() const {
    return _userItem->has_value() && Quorvane::Instance && !Quorvane::Instance->IsSinglePlayer();
}

void PlayerView::AvatarPointerDown(const PointerEvent& /*event*/) {
    if (!TakesPresses())
        return;
    _startTime = Service<Clock>().Time();
    // Schedules the photo for a long press. A release after 0.2 seconds cancels it and opens the
    // profile; after 0.6 seconds the photo has already been asked for and the profile stays shut.
    Invoke("ShowPlayerAvatar", ClickTime);
}

void PlayerView::AvatarPointerUp(const PointerEvent& /*event*/) {
    if (!TakesPresses())
        return;
    // The comparison is strict, so a press of exactly ClickTime is not a tap.
    if (Service<Clock>().Time() - *_startTime < ClickTime)
        ShowProfile();
    CancelInvoke("ShowPlayerAvatar");
}

void PlayerView::ShowPlayerAvatar() {
    if (!PhotoViewer || !LeagueFrame || !_userItem->has_value())
        return;
    // The default picture stays unless the avatar has a sprite with a source texture, so a seat
    // whose photo has not loaded can still open the viewer.
    TexturePtr texture = DefaultAvatarTexture;
    if (Avatar)
        if (const SpritePtr sprite = Avatar->CurrentSprite(); sprite && sprite->Source)
            texture = sprite->Source;
    const UserItem& user = **_userItem;
    PhotoViewer->Show(texture, *LeagueFrame->GetRectTransform(), user.Id, user.Photo.value_or(""), user.Username);
}

void PlayerView::ShowProfile() {
    if (Quorvane::Instance && _userItem->has_value() && LeagueFrame)
        Quorvane::Instance->ShowProfile((*_userItem)->Id, *LeagueFrame->GetRectTransform());
}

void PlayerView::MakeCardsInvalid() {
    if (Hand)
        Hand->MakeCardsInvalid();
}

// The hand is told this seat's Anchor along with the card. This version makes no use of the local
// flag, which is there for overrides.
void PlayerView::SetPlay(const CardValue& card, bool /*isLocal*/) {
    if (Hand)
        Hand->SetHit(card, Anchor);
}

void PlayerView::SetDiscard(const CardValue& card, int zone) {
    if (Hand)
        Hand->SetDiscard(card, Anchor, zone);
}

void PlayerView::SetDiscards(const CardList& cards) {
    if (Hand)
        Hand->SetDiscard(cards, Anchor);
}

void PlayerView::ReturnDiscardCard(Card& card) {
    if (Hand)
        Hand->ReturnCard(card);
}

void PlayerView::ReturnCardsImmediately(const CardViews& cards) {
    if (Hand)
        Hand->ReturnCardsImmediately(cards);
}

void PlayerView::ShowRetakeCards(const CardList& cards, const std::string& rule, bool isLocal) {
    if (Hand)
        Hand->ShowRetakeCards(cards, rule, isLocal);
}

} // namespace qv
