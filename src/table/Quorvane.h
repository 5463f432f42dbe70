#pragma once

#include "backend/records/JoinResultDTO.h"
#include "core/records/ErrorDTO.h"
#include "core/services/ActiveTable.h"
#include "engine/model/GameCommand.h"
#include "platform/scene/RectTransform.h"
#include "table/cards/CardTable.h"
#include "table/link/GameInterface.h"
#include "table/views/CardViews.h"
#include "table/panels/BidControl.h"
#include "table/panels/DiscardControl.h"
#include "table/panels/RetakeControl.h"
#include "table/panels/WidowControl.h"
#include "table/services/TableChatPanel.h"
#include "table/services/TableGameDoneScreen.h"
#include "table/services/TableGiftAnimator.h"
#include "table/services/TableGiftDialog.h"
#include "table/services/TableLoadingScreen.h"
#include "table/services/TablePacks.h"
#include "table/services/TablePodium.h"
#include "table/services/TableScoreList.h"
#include "table/views/CardsOnTable.h"
#include "table/views/Deck.h"
#include "table/views/DiscardPlace.h"
#include "table/views/PlayerView.h"
#include "table/views/PrevTable.h"
#include "table/views/PrevTableHelper.h"
#include "table/views/StatusBar.h"
#include "table/views/UserMissedBlock.h"
#include "table/views/Widow.h"
#include "table/views/YourTurn.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class GameInitiator;

// The table controller: turns every command that the game link delivers into calls on the table's views, and the
// user's moves into calls on the link. It holds no rules. Online and offline differ only in the link and the
// single-player flag.
class Quorvane : public ActiveTable, public CardTable {
public:
    static inline platform::Ref<Quorvane> Instance;

    // Seat views in scene order; the first is the local user's.
    std::vector<platform::Ref<PlayerView>> Players;
    platform::Ref<qv::Deck> Deck;
    platform::Ref<qv::Widow> Widow;
    platform::Ref<qv::DiscardPlace> DiscardPlace;
    platform::Ref<qv::BidControl> BidControl;
    platform::Ref<qv::BidControl> BidControlFinal;
    platform::Ref<qv::WidowControl> WidowControl;
    platform::Ref<qv::RetakeControl> RetakeControl;
    platform::Ref<qv::DiscardControl> DiscardControl;
    platform::Ref<qv::CardsOnTable> CardsOnTable;
    platform::Ref<qv::PrevTable> PrevTable;
    platform::Ref<qv::PrevTableHelper> PrevTableHelper;
    platform::Ref<TableScoreList> ScoreList;
    platform::Ref<qv::StatusBar> StatusBar;
    platform::Ref<qv::UserMissedBlock> UserMissedBlock;
    platform::Ref<qv::UserMissedBlock> DisconnectBlock;
    platform::Ref<TableChatPanel> ChatPhrases;
    platform::Ref<TableChatPanel> ChatSmiles;
    platform::Ref<TableChatPanel> ChatGifts;
    platform::Ref<TableGiftDialog> ChatUserGift;
    platform::Ref<TableGiftAnimator> ChatUserGiftAnimatorMid;
    platform::Ref<TablePodium> Podium;
    platform::Ref<TableGameDoneScreen> GameDonePrepare;
    platform::Ref<TableGameDoneScreen> PodiumPromoStart;
    platform::Ref<TableGameDoneScreen> PodiumPromoWin;
    platform::Ref<TableGameDoneScreen> PodiumPromoLose;
    platform::Ref<qv::YourTurn> YourTurn;
    platform::Ref<qv::YourTurn> GoldenRound;
    platform::Ref<TableLoadingScreen> LoadingScreen;
    platform::Ref<TablePacks> Packs;
    platform::Ref<qv::GameInitiator> GameInitiator;

    const std::string& GameId() const { return _gameId; }
    bool IsSinglePlayer() const { return _isSinglePlayer; }
    bool IsUserMissed() const override { return _isUserMissed; }
    qv::GameState CurrentGameState() const { return _gameState; }

    // Creates the game link and starts the game.
    void Init(bool isSinglePlayer, const std::string& gameId);

    // Builds the whole table from one command: the first state and every resync.
    virtual void UpdateGame(const GameCommand& command);

    // Online: asks for the whole state and drops most commands until it arrives.
    void GetUpdateGame() override;

    virtual void JoinResult(const JoinResultDTO& result);
    virtual void Error(const ErrorDTO& error);
    void OnConnectionOpened();
    void OnConnectionClosed();

    // Leaves the game and loads the main menu.
    void ExitToMainMenu();

    // Asks the menu for another game of the same type, then leaves.
    void OneMoreGame();
    void Unsubscribe();

    // Null for a seat that the last full state did not seat.
    PlayerView* GetPlayer(int position) const;
    PlayerView* GetPlayer(qv::Anchor anchor) const;
    std::shared_ptr<UserItem> FindPlayerItem(const std::string& userId) const;
    void UpdatePlayersScore();

    // The skin codenames to use: a free room's own, else the user's.
    std::string CurrentSkinTable() const;
    std::string CurrentSkinDeck() const;
    std::string CurrentSkinCardBack() const override;

    // Online: the profile popup of a player.
    void ShowProfile(const std::string& userId, const platform::RectTransform& source);

    // A development aid: the table from the stored command "Test/update_game/update_game".
    void UpdateFromResources();

    // "readycards": clears the seats and asks for the deal.
    virtual void ReadyCards(const GameCommand& command);
    void GetDeal();

    // Online and until it has arrived: asks for the final state of the finished game.
    void GetUpdateGameDone();

    // The handlers of the other commands.
    virtual void Deal(const GameCommand& command);
    void SendCardMove(Card& card, int cardZone) override;
    void HideShadowForNextCard(Card& card) override;
    void HideYourTurn() override;
    // A hand has taken a card given in the discard.
    void UpdateWaitForIfPosible() override;
    virtual void Retake(const GameCommand& command);
    virtual void ProcessWaitForBid(const GameCommand& command);
    virtual void WaitForTakeWidow(const GameCommand& command);
    virtual void TakeWidow(const GameCommand& command);
    virtual void WaitForDiscard(const GameCommand& command);
    virtual void Discard(const GameCommand& command);
    virtual void Surrender(const GameCommand& command);
    virtual void ProcessWaitForFinalBid(const GameCommand& command);
    virtual void WaitForPlay(const GameCommand& command);
    virtual void UpdateWaitForPlay(const GameCommand& command);
    virtual void Results(const GameCommand& command);
    virtual void UpdateGameDone(const GameCommand& command);
    virtual void WaitForBid(const GameCommand& command);
    virtual void WaitForFinalBid(const GameCommand& command);
    virtual void GameDone(const GameCommand& command);
    virtual void AdsBonus(const GameCommand& command);
    virtual void UserMissed(const GameCommand& command);
    virtual void UserRecovered(const GameCommand& command);
    virtual void ValidationError(const GameCommand& command);
    virtual void ChatMessage(const GameCommand& command);
    virtual void PlayersSettingsChanged(const GameCommand& command);

    // The dealer of the command's deal: in a normal deal the seat that bids first, in a golden round the seat
    // before the golden player.
    static int CalcDealer(const GameCommand& command);

    // The user's moves, from the panels and the cards.
    void SendBid(int bid);
    void SendFinalBid(int bid);
    void SendTakeWidow();
    void SendSurrender();
    void SendRetake(const std::string& rule);
    // The user declined the offered retake: the bid panel opens again.
    void DontRetake();
    void SendDiscard(const CardList& cards);
    void SendDiscardAndFinalBid(const CardList& cards, int bid);
    void RebulidMainHand();
    void ResortMainHand();
    void ReturnCard(Card& card);
    void ReturnCardsImmediately(const CardViews& cards);
    // The deck has handed out every card.
    void GrabDealledCards(bool localDealer);
    void UpdateWaitForBid();
    void UpdateWaitForFinalBid();
    void UpdateWaitForPlay();
    void UpdateWaitForBid(const GameCommand& command) { ProcessWaitForBid(command); }
    void UpdateWaitForFinalBid(const GameCommand& command) { ProcessWaitForFinalBid(command); }
    void RecoverControl();
    // Seat 0 addresses everybody.
    void SendChatMessage(const std::string& codename, int receiver);
    void SendVirtualGift(const std::string& codename, int receiver, int count, bool isPrivate, bool isAnonymous);
    void SendVirtualGift(const std::string& codename, const std::string& receiverId, int count, bool isPrivate,
                         bool isAnonymous);
    void UpdateIsChatAllowed(bool allowed);
    void UpdateIsVirtualGiftsAllowed(bool allowed);
    void GetAdsBonus();
    // The winner is the local seat for place 1, else the seat after it. Offered only in debug builds.
    void FinishGame(int place);
    void ShowYourTurnIfNeeded();
    void DebugShowRooms();


protected:
    // The back end's link. None yet: online play needs the back end.
    virtual std::unique_ptr<GameInterface> CreateOnlineLink();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    // The steps of the restore.
    void RestoreSeats(const GameCommand& command);
    void ResetViews();
    void RestorePhase(const GameCommand& command);
    void RestoreHands(const GameCommand& command);
    void RestoreWidow(const GameCommand& command);
    void RestoreBids(const GameCommand& command);
    void RestoreBidding(const GameCommand& command);
    void RestoreTakeWidow(const GameCommand& command);
    void RestoreDiscard(const GameCommand& command);
    void RestoreFinalBidding(const GameCommand& command);
    void RestoreCardsOnTable(const GameCommand& command);
    void RestorePlayTurn(const GameCommand& command);
    void RestoreLastTrick(const GameCommand& command);

    // The view of the seat whose turn it is; null, with an error line, when there is none.
    PlayerView* WaitingView(const GameCommand& command, std::string_view step) const;
    // Whether the waiting seat has a bid, which the panels show; an error line when it has none.
    bool HasWaitingBid(const GameCommand& command, std::string_view step) const;
    bool IsGold(const GameCommand& command) const;
    std::optional<std::string> RetakeRule(const GameCommand& command) const;
    void MaximizeChats() const;
    void InitChats(const GameCommand& command) const;

    // The delayed steps of a deal and of the end of the game.
    void CollectCardsForRetake();
    void CollectCards(qv::Anchor dealerAnchor, bool aboveWidow);
    void TakeWidowDelay();
    void DiscardDelay();
    void PerformGameDoneDTOInvoke();
    void PerformGameDoneDTO(const GameCommand& command);

    // A seat's user name; empty, with an error line, for a seat without a player.
    std::string UserName(int seat) const;
    void AddStatus(const std::string& line) const;
    void SetBids(const GameCommand& command);
    void ShowTrumpMarks(const GameCommand& command);
    void CollectTrick(const GameCommand& command);
    void HidePanels();
    void ShowGift(const GameCommand& command);
    GameInterface* Link() const { return _interface->get(); }

    std::string _gameId;
    platform::Transient<std::unique_ptr<GameInterface>> _interface;
    bool _isSinglePlayer = false;
    int _gameType = 0;
    int _position = 0;
    int _gameleader = 0;
    std::vector<std::shared_ptr<UserItem>> _userList;
    int _privacy = 0;
    qv::GameState _gameState = qv::GameState::PrepareGame;
    std::map<int, platform::Ref<PlayerView>> _position_player;
    qv::ScoreList _scoreList;
    int _tableSize = 0;
    int _lastWaitFor = 0;
    std::optional<GameCommand> _lastWaitForBidCommand;
    std::optional<GameCommand> _lastWaitForDiscardCommand;
    std::optional<GameCommand> _lastWaitForFinalBidCommand;
    std::optional<GameCommand> _lastDiscardCommand;
    std::optional<GameCommand> _lastUpdateGameCommand;
    bool _skinsInitialized = false;
    bool _isUserMissed = false;
    float _watForTakeWidowTime = -1000;
    bool _gameDoneReceived = false;
    bool _gameDonePerformed = false;
    GameCommand _gameDoneDTO;
    bool _updating = false;

    // The wait before the resync that a channel error asks for; it doubles with each error until the next full state.
    float _errorResyncDelay = 0.1f;
};

} // namespace qv
