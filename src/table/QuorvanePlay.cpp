/*
 * Applies the commands of the playing phase to the table: turns, trick collection, results,
 * surrender, the closing screens, then chat, gifts and players who drop out or return. Many
 * handlers return at once while _updating is set, so the table isn't changed from two sides. Turn
 * handling rests on _lastWaitFor: each turn stores the awaited seat last, and the next command
 * uses it to find the card that closed a trick. The end of a game takes two steps: UpdateGameDone
 * stores the final command, and a delayed call then picks the screen from it. The short methods
 * near the end forward the local user's requests through Link() and do nothing without one.
 */
#include "core/audio/AudioManager.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/services/AppRating.h"
#include "core/services/GameAnalytics.h"
#include "engine/rules/GameHelper.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "table/Quorvane.h"
#include "table/TableText.h"

namespace qv {

using namespace platform;

namespace {

// Mark used for suit_I in place of the suit's own number; a mark of 0 clears the seat.
constexpr int AceMarriageMark = 5;
constexpr float GameDoneScreenDelay = 2;
constexpr float ValidationResyncDelay = 0.1f;
constexpr int RatingRoom = 1;
constexpr int FreeRoom = 2;
// Offset in a table card's status: the card laid by seat n carries n + 20, so seat 3's card has
// status 23.
constexpr int TableStatus = 20;

// Returns a copy of the first card with this status, or nullopt when no card has it, so callers
// must test the result before drawing it.
std::optional<CardValue> CardOfStatus(const CardList& cards, int status) {
    for (const CardValue& card : cards)
        if (card.Status() == status)
            return card;
    return std::nullopt;
}

} // namespace

// Visits every seat rather than just the trump master's, so a mark left on another seat is reset
// to 0. With TrumpMaster 2 at a table of three the marks are 0, the suit, 0; with TrumpMaster 0
// all are cleared.
void Quorvane::ShowTrumpMarks(const GameCommand& command) {
    for (int seat = 1; seat <= command.TableSize; ++seat) {
        PlayerView* view = GetPlayer(seat);
        if (!view)
            continue;
        int mark = 0;
        if (command.TrumpMaster > 0 && seat == command.TrumpMaster)
            mark = command.TrumpSuit == CardSuit::suit_I ? AceMarriageMark : static_cast<int>(command.TrumpSuit);
        view->SetTrumpSuit(mark);
    }
}

// Needs _lastWaitFor to still hold the seat awaited before this command, because that seat laid
// the closing card. If seat 2 was awaited, its card is the one in PrevTable with status 22. It is
// put in play first so that it is on the table when the trick is swept to the winner.
void Quorvane::CollectTrick(const GameCommand& command) {
    if (PlayerView* last = GetPlayer(_lastWaitFor))
        if (const auto card = CardOfStatus(command.PrevTable, _lastWaitFor + TableStatus))
            last->SetPlay(*card, false);
    // The newest entry of WonList is the winner of the trick just closed. An empty list gives 0,
    // which is no seat since seats count from 1.
    const int winner = command.WonList.empty() ? 0 : command.WonList.back();
    PlayerView* winnerView = GetPlayer(winner);
    if (!winnerView) {
        Log::Error("Quorvane: no view for the trick's winner " + std::to_string(winner));
        return;
    }
    if (CardsOnTable)
        CardsOnTable->GrabFromTable(winnerView->Anchor);
    if (PrevTableHelper)
        PrevTableHelper->SetCards(command.PrevTable, winnerView->Anchor);
}

void Quorvane::WaitForPlay(const GameCommand& command) {
    if (_updating)
        return;
    // Play is starting while the table still stands in the deal or the preparation, so the game
    // state is requested again. The test must come before _gameState is overwritten below.
    if (_gameState == qv::GameState::Deal || _gameState == qv::GameState::PrepareGame)
        GetUpdateGame();
    if (BidControlFinal)
        BidControlFinal->Hide();
    const int waitFor = command.WaitFor;
    _gameState = command.GameState;
    // The seat whose card is expected to be the newest on the table. For waitFor 1 the subtraction
    // gives 0, which is no seat, hence the call to NormPosition.
    const int previous = GameHelper::NormPosition(waitFor - 1);
    if (!RetakeRule(command) && RetakeControl)
        RetakeControl->Hide();

    // Runs when a bid was being awaited just before this turn. The first seat with a bid of 1 or
    // more is announced in the status bar, and the loop stops there so that one line is added.
    if (_lastWaitForBidCommand) {
        for (int seat = 1; seat <= command.TableSize; ++seat) {
            const int bid = SeatValue(command.Bids, seat);
            if (bid >= 1) {
                AddStatus(FormatTerm("StatusBar/CallBid", UserName(seat), bid));
                break;
            }
        }
        _lastWaitForFinalBidCommand.reset();
    }
    PlayerView* waiting = WaitingView(command, "the play turn");
    // With both the current and the previous table empty, no card has been played yet, so the
    // awaited player's bid is shown once more as play opens.
    if (command.Table.empty() && command.PrevTable.empty() && waiting) {
        const int bid = SeatValue(command.Bids, waitFor);
        waiting->SetBid(bid, 0);
        waiting->ShowBalloonBid(bid, true);
        if (waitFor == _position && BidControlFinal)
            BidControlFinal->Hide();
    }
    SetBids(command);
    // An empty table with a filled PrevTable means the trick has just closed and goes to its
    // winner. Otherwise the newest card is shown: with waitFor 3 the previous seat is 2, so the
    // card with status 22 is laid.
    if (command.Table.empty() && !command.PrevTable.empty()) {
        CollectTrick(command);
    } else if (!command.Table.empty()) {
        if (PlayerView* view = GetPlayer(previous))
            if (const auto card = CardOfStatus(command.Table, previous + TableStatus))
                view->SetPlay(*card, false);
    }
    // The local seat takes its own path, which hands over the playable cards; another seat only
    // gets its timer, with an empty card list.
    if (waitFor == _position) {
        UpdateWaitForPlay();
    } else if (waiting) {
        MaximizeChats();
        waiting->GoPlay(false, {}, command.MoveTime, command.MoveTimeLeft, command.MoveTimePenalty, IsGold(command));
    }
    ShowTrumpMarks(command);
    _lastWaitForBidCommand.reset();
    // Stored last, because CollectTrick above still needs the seat of the turn before.
    _lastWaitFor = waitFor;
}

// Starts the local player's turn with the cards that may be played. It records the awaited seat as
// WaitForPlay does, so a trick closed by the local player's own card can be matched later.
void Quorvane::UpdateWaitForPlay(const GameCommand& command) {
    if (_updating)
        return;
    if (PlayerView* waiting = WaitingView(command, "the own play turn"))
        waiting->GoPlay(true, command.ValidPlayCards, command.MoveTime, command.MoveTimeLeft, command.MoveTimePenalty,
                        IsGold(command));
    _lastWaitFor = command.WaitFor;
    ShowTrumpMarks(command);
}

void Quorvane::Results(const GameCommand& command) {
    if (_updating)
        return;
    MaximizeChats();
    _gameState = command.GameState;
    _scoreList = command.ScoreList;
    UpdatePlayersScore();
    SetBids(command);
    // The closing trick of a hand can arrive with the results instead of with a further turn, so
    // it is collected here under the same condition as in WaitForPlay.
    if (command.Table.empty() && !command.PrevTable.empty())
        CollectTrick(command);
    if (ScoreList)
        ScoreList->UpdateList(_userList, _scoreList.Detached(), _gameleader);

    const auto& lines = command.ScoreList.List();
    if (lines.empty()) {
        Log::Error("Quorvane: results without a score line");
        return;
    }
    const ScoreLine& last = lines.back();
    // ScorePoints is indexed by seat number; the smaller of TableSize and SeatCount keeps the
    // index in range if a command names a larger table.
    for (int seat = 1; seat <= std::min(command.TableSize, SeatCount); ++seat) {
        const ScorePoint& point = last.ScorePoints[seat];
        const std::string name = UserName(seat);
        // Without a reason the plain result is written, with a separate text for a score of 0.
        // With a reason, the text is looked up under that reason's own term, and a reason with no
        // known term adds no line.
        if (point.Reason.empty()) {
            AddStatus(point.Score != 0 ? FormatTerm("StatusBar/Results", name, point.Score)
                                       : FormatTerm("StatusBar/ResultsZero", name));
        } else if (const std::string term = "StatusBar/Score/" + point.Reason; KnownTerm(term)) {
            AddStatus(FormatTerm(term, name, point.Score));
        }
    }
}

void Quorvane::Surrender(const GameCommand& command) {
    if (_updating)
        return;
    _gameState = command.GameState;
    _scoreList = command.ScoreList;
    UpdatePlayersScore();
    if (CardsOnTable)
        CardsOnTable->SetDefaultState();
    HidePanels();
    // Drops the calls still queued through Invoke, so none of them fires while the cards are being
    // gathered to the dealer.
    CancelInvoke();
    if (PlayerView* dealer = GetPlayer(CalcDealer(command)))
        CollectCards(dealer->Anchor, false);
    if (ScoreList)
        ScoreList->UpdateList(_userList, _scoreList.Detached(), _gameleader);
    for (int seat = 1; seat <= _tableSize; ++seat)
        if (PlayerView* view = GetPlayer(seat))
            view->StopTimer();
    Managers::Instance()->Audio()->PlaySound("balloons");
    if (PlayerView* declarer = WaitingView(command, "the surrender"))
        declarer->ShowBalloonPhrase("", FormatTerm("StatusChatMessage/Table/Surrender"));
    AddStatus(FormatTerm("StatusBar/Surrender", UserName(command.WaitFor)));
    const auto& lines = command.ScoreList.List();
    // Falls back to 0 when there is no score line or WaitFor is outside 1 to SeatCount, which
    // keeps the index into ScorePoints valid.
    const int score = lines.empty() || (command.WaitFor < 1 || command.WaitFor > SeatCount) ? 0 : lines.back().ScorePoints[command.WaitFor].Score;
    AddStatus(FormatTerm("StatusBar/Surrender2", score));
}

// Uses nothing from the command itself: it is only the signal to request the final state.
void Quorvane::GameDone(const GameCommand&) {
    if (_updating)
        return;
    GetUpdateGameDone();
}

void Quorvane::UpdateGameDone(const GameCommand& command) {
    if (_updating)
        return;
    // Handled before the repeat check below, because this command may come after the final state
    // was received and must still refresh the podium. It starts neither jingle nor screen.
    if (command.RewardAdsApplied) {
        if (Podium)
            Podium->SetInfo(_position, command);
        return;
    }
    // Accepts the final state once; a repeat would play the jingle and queue the closing screen
    // again.
    if (_gameDoneReceived)
        return;
    _gameDoneReceived = true;
    _gameDoneDTO = command;
    // The interim screen is for games against others outside free rooms. Whether it was shown
    // decides later, in PerformGameDoneDTO, how the closing screen is opened.
    if (!_isSinglePlayer && _privacy != FreeRoom && GameDonePrepare && !GameDonePrepare->Showed) {
        GameDonePrepare->SetGameDonePrepare(command);
        GameDonePrepare->ShowPrepare();
    }
    Log::Info("Podium RunJingle");
    if (AudioMusicPlayer* music = Managers::Instance()->Audio()->MusicPlayer) {
        // Only first place counts as a win; any other place gets the losing jingle.
        if (SeatValue(command.Result, _position) == 1)
            music->RunWinJingle();
        else
            music->RunLooseJingle();
    }
    // The method is found by its name, so the string must change along with it. The call takes no
    // arguments, which is why the command was kept in _gameDoneDTO.
    Invoke("PerformGameDoneDTOInvoke", GameDoneScreenDelay);
}

// A single-player game goes straight to its own podium view and reports the finish; other games
// continue in PerformGameDoneDTO, where rating and promotion are handled.
void Quorvane::PerformGameDoneDTOInvoke() {
    if (!_isSinglePlayer) {
        PerformGameDoneDTO(_gameDoneDTO);
        return;
    }
    if (!Podium) {
        Log::Error("Quorvane: no podium to end the game on");
        return;
    }
    Podium->SetInfo(_position, _gameDoneDTO);
    Podium->ShowSingleplayer();
    if (auto* analytics = Managers::Instance()->Analytics<GameAnalytics>())
        analytics->SendSingleplayerFinishEvent(SeatValue(_gameDoneDTO.Result, _position) == 1);
}

void Quorvane::PerformGameDoneDTO(const GameCommand& command) {
    // Guards against a second run, which would report the game to analytics and the app rating
    // twice.
    if (_gameDonePerformed)
        return;
    _gameDonePerformed = true;
    if (ScoreList)
        ScoreList->UpdateList(_userList, _scoreList.Detached(), _gameleader);
    if (!Podium) {
        Log::Error("Quorvane: no podium to end the game on");
        return;
    }
    Podium->SetInfo(_position, command);
    const int place = SeatValue(command.Result, _position);
    auto* analytics = Managers::Instance()->Analytics<GameAnalytics>();
    if (command.RoomType == RatingRoom) {
        if (analytics)
            analytics->SendRatingGameFinishEvent(place == 1);
        if (auto* rating = Engine::Current().Find<AppRating>())
            rating->SetGameFinished(place);
    }
    // Free rooms end at the room list, so the comparison of ratings below is skipped for them.
    if (command.RoomType == FreeRoom) {
        if (analytics)
            analytics->SendFreeGameFinishEvent(place == 1);
        Podium->ShowRooms();
        return;
    }
    const auto oldUser = command.Users.find(_position);
    const auto newUser = command.UpdatedUsers.find(_position);
    // The screen follows from the local user's record before and after the game, and the order of
    // the tests matters. A promotion series with no history yet comes first. League outranks
    // division, so a rise in league is a win even if the division value falls. A drop in either
    // shows the ordinary podium. A changed PromoGame flag with the same league and division counts
    // as a lost series.
    enum class Target { Podium, PromoStart, PromoWin, PromoLose } target = Target::Podium;
    if (oldUser != command.Users.end() && newUser != command.UpdatedUsers.end()) {
        const UserRating& before = oldUser->second;
        const UserRating& after = newUser->second;
        if (after.PromoDTO.PromoGame && after.PromoDTO.PromoHistory.empty())
            target = Target::PromoStart;
        else if (after.League != before.League)
            target = after.League > before.League ? Target::PromoWin : Target::Podium;
        else if (after.Division != before.Division)
            target = after.Division > before.Division ? Target::PromoWin : Target::Podium;
        else if (after.PromoDTO.PromoGame != before.PromoDTO.PromoGame)
            target = Target::PromoLose;
    } else {
        Log::Error("Quorvane: the final state lacks the local user's records; the podium is shown");
    }
    TableGameDoneScreen* screen = target == Target::PromoStart ? PodiumPromoStart.Get()
                                  : target == Target::PromoWin ? PodiumPromoWin.Get()
                                  : target == Target::PromoLose ? PodiumPromoLose.Get()
                                                                : nullptr;
    if (screen) {
        if (target == Target::PromoStart)
            screen->SetGameDonePromoStart(command);
        else if (target == Target::PromoWin)
            screen->SetGameDonePromoWin(command);
        else
            screen->SetGameDonePromoLose(command);
    } else {
        // Reached for the ordinary podium and also when the chosen promo screen isn't set, so the
        // switch below never moves to a screen that is absent.
        target = Target::Podium;
    }
    // Without a visible interim screen the target is opened directly; otherwise the interim screen
    // itself makes the transition, in the switch below.
    if (!GameDonePrepare || !GameDonePrepare->Showed) {
        if (screen)
            screen->ShowPrepare();
        else
            Podium->Show();
        return;
    }
    CancelInvoke();
    switch (target) {
    case Target::PromoStart:
        GameDonePrepare->ToPromoStart();
        break;
    case Target::PromoWin:
        GameDonePrepare->ToPromoWin();
        break;
    case Target::PromoLose:
        GameDonePrepare->ToPromoLose();
        break;
    case Target::Podium:
        GameDonePrepare->ToPodium();
        break;
    }
}

void Quorvane::AdsBonus(const GameCommand& command) {
    if (Podium)
        Podium->ApplyAdsBonus(command);
}

void Quorvane::GetAdsBonus() {
    if (!_isSinglePlayer && Link())
        Link()->AdsBonus();
}

// Marks the seat as offline. For the local seat it also opens the blocking panel and sets
// _isUserMissed, both of which UserRecovered reverts.
void Quorvane::UserMissed(const GameCommand& command) {
    if (_updating)
        return;
    if (PlayerView* view = GetPlayer(command.Player))
        view->SetOnline(false);
    if (command.Player == _position) {
        if (UserMissedBlock)
            UserMissedBlock->SetOpened(true);
        _isUserMissed = true;
    }
}

void Quorvane::UserRecovered(const GameCommand& command) {
    if (_updating)
        return;
    if (PlayerView* view = GetPlayer(command.Player))
        view->SetOnline(true);
    if (command.Player == _position) {
        if (UserMissedBlock)
            UserMissedBlock->SetOpened(false);
        _isUserMissed = false;
    }
    // The command's player list replaces _userList here, so a recovery command must carry the full
    // list.
    PlayersSettingsChanged(command);
}

// Requests the game state again after a short delay instead of undoing the refused action locally.
// The method is named by a string, which must match it.
void Quorvane::ValidationError(const GameCommand&) {
    Invoke("GetUpdateGame", ValidationResyncDelay);
}

void Quorvane::ChatMessage(const GameCommand& command) {
    if (_updating)
        return;
    constexpr int Phrase = 0;
    constexpr int Smile = 1;
    constexpr int Gift = 2;
    // The local user's own settings decide what is shown, whoever the sender is.
    const UserRating profile = Managers::Instance()->Preferences()->GetUserRating();
    if (command.ChatType == Smile) {
        PlayerView* sender = GetPlayer(command.Sender);
        if (!profile.IsGameChatAllowed() || !Packs || !Packs->SmilesLoaded() || !sender)
            return;
        // The sprite is looked up before the sound, so a smile that can't be shown stays silent.
        const SpritePtr smile = Packs->GetSmileSprite(command.ChatCodename);
        if (!smile)
            return;
        Managers::Instance()->Audio()->PlaySound("game_chat_message");
        sender->ShowBalloonSmile(smile);
        return;
    }
    if (command.ChatType == Gift) {
        if (profile.IsVirtualGiftsAllowed())
            ShowGift(command);
        return;
    }
    if (command.ChatType != Phrase || !profile.IsGameChatAllowed() || !ChatPhrases)
        return;
    const std::string text = ChatPhrases->GetNameText(command.ChatCodename);
    PlayerView* sender = GetPlayer(command.Sender);
    if (text.empty() || !sender)
        return;
    Managers::Instance()->Audio()->PlaySound("game_chat_message");
    // Receiver 0 means the phrase is addressed to nobody, and an empty name is passed. A real name
    // is escaped so that markup characters in it show as plain text in the balloon.
    std::optional<std::string> receiver;
    if (command.Receiver != 0)
        receiver = EscapeRichText(UserName(command.Receiver));
    sender->ShowBalloonPhrase(receiver.value_or(""), text);
}

void Quorvane::ShowGift(const GameCommand& command) {
    constexpr float MiddleDrop = 76;
    Managers::Instance()->Audio()->PlaySound("game_chat_message");
    PlayerView* sender = GetPlayer(command.Sender);
    PlayerView* receiver = GetPlayer(command.Receiver);
    if (!sender || !receiver || !Packs || !Packs->GiftsLoaded())
        return;
    const std::optional<TableGiftProduct> product = Packs->GetProductDescription(command.ChatCodename);
    if (!product || product->Deleted)
        return;
    const SpritePtr gift = Packs->GetGiftSprite(product->Codename);
    if (!gift)
        return;
    const Vector3 to = receiver->UserGiftDestination();
    const std::string localId = Managers::Instance()->Preferences()->Session().UserId;
    // Decides whether the gift flies from the sender's seat or from the middle of the table. A
    // private gift between two other players starts in the middle, and so does an anonymous one
    // from somebody else. A user who sends anonymously still sees the gift leave their own seat.
    const bool betweenOthers = command.SenderId != localId && command.ReceiverId != localId;
    const bool anonymousFromOther = command.Anon && command.SenderId != localId;
    if (((command.Priv && betweenOthers) || anonymousFromOther) && ChatUserGiftAnimatorMid) {
        Vector3 middle = ChatUserGiftAnimatorMid->GetTransform().Position();
        // Moves the starting point 76 units down from the animator's own position.
        middle.y -= MiddleDrop;
        ChatUserGiftAnimatorMid->LaunchMessage(gift, middle, to);
        return;
    }
    sender->LaunchUserGiftMessage(gift, sender->UserGiftDestination(), to);
}

// Replaces the player list, then copies the local user's chat and gift permissions from it into
// the stored preferences, which ChatMessage reads. Entries that are null or lack chat settings are
// skipped, leaving the stored values as they were.
void Quorvane::PlayersSettingsChanged(const GameCommand& command) {
    _userList = command.Players;
    UserPreferenceManager& preferences = *Managers::Instance()->Preferences();
    UserRating profile = preferences.GetUserRating();
    for (const auto& user : _userList) {
        if (!user || user->Id != profile.Id || !user->ChatSettings)
            continue;
        profile.SetIsVirtualGiftsAllowed(user->ChatSettings->IsVirtualGiftsAllowed);
        profile.SetIsGameChatAllowed(user->ChatSettings->IsGamePhrasesAllowed);
        preferences.SetUserRating(profile);
    }
    for (TableChatPanel* panel : {ChatPhrases.Get(), ChatSmiles.Get(), ChatGifts.Get()})
        if (panel)
            panel->UpdateUserList(_position, _userList);
}

void Quorvane::SendChatMessage(const std::string& codename, int receiver) {
    if (Link())
        Link()->SendChatMessage(receiver, codename);
}

// Turns the seat into a user id through _userList and passes it to the overload below. An empty
// seat is logged and nothing is sent.
void Quorvane::SendVirtualGift(const std::string& codename, int receiver, int count, bool isPrivate,
                               bool isAnonymous) {
    for (const auto& user : _userList)
        if (user && user->Position == receiver) {
            SendVirtualGift(codename, user->Id, count, isPrivate, isAnonymous);
            return;
        }
    Log::Error("Quorvane: no player at seat " + std::to_string(receiver) + " to send a gift to");
}

void Quorvane::SendVirtualGift(const std::string& codename, const std::string& receiverId, int count, bool isPrivate,
                               bool isAnonymous) {
    if (Link())
        Link()->SendVirtualGift(receiverId, codename, count, isPrivate, isAnonymous);
}

void Quorvane::UpdateIsChatAllowed(bool allowed) {
    if (Link())
        Link()->UpdateIsChatAllowed(allowed);
}

void Quorvane::UpdateIsVirtualGiftsAllowed(bool allowed) {
    if (Link())
        Link()->UpdateIsVirtualGiftsAllowed(allowed);
}

void Quorvane::RecoverControl() {
    if (Link())
        Link()->RecoverControl();
}

// Place 1 passes on the local seat, any other place the seat after it: at seat 2, place 1 sends 2
// and place 3 sends 3.
void Quorvane::FinishGame(int place) {
    if (Link())
        Link()->FinishGame(place == 1 ? _position : GameHelper::NormPosition(_position + 1));
}

// The reminder appears only while one of the chat or gift panels covers the table, since the turn
// is otherwise in plain view.
void Quorvane::ShowYourTurnIfNeeded() {
    const bool covered = (ChatPhrases && ChatPhrases->CoversTable()) || (ChatSmiles && ChatSmiles->CoversTable()) ||
                         (ChatGifts && ChatGifts->CoversTable()) || (ChatUserGift && ChatUserGift->CoversTable());
    if (covered && YourTurn)
        YourTurn->Show(0);
}

void Quorvane::DebugShowRooms() {
    if (Podium)
        Podium->ShowRooms();
}

} // namespace qv
