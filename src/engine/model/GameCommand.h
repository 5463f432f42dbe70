#pragma once

#include "core/records/DTO.h"
#include "core/records/UserItem.h"
#include "core/records/profile/UserRating.h"
#include "engine/cards/CardValue.h"
#include "engine/model/GameRules.h"
#include "engine/model/GameState.h"
#include "engine/model/ScoreDetailing.h"
#include "engine/model/SeatMap.h"
#include "engine/score/ScoreList.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// One message of the gameplay channel and, offline, the whole state of a game.
class GameCommand : public DTO {
public:
    static constexpr int DefaultMoveTime = 20000;

    // Entries of `Bids` that are not a number of points.
    static constexpr int NoBid = -1;
    static constexpr int Pass = 0;

    GameCommand() = default;

    // When the node cannot be read, the command stays the plain one, of type "none", and `IsParsed` is false.
    explicit GameCommand(const JsonNode& node) { GameCommand::Parse(node); }

    // Fails, with a log line, on anything but an object and on an unknown rank, suit or trump.
    bool Parse(const JsonNode& node) override;
    using DTO::Parse;

    // The current state; `ToString` is the message as it came. Profiles, rewards and skins are not written.
    void Write(JsonWriter& out) const;
    std::string ToJSONText() const { return RecordText(*this); }
    platform::Json ToJSON() const { return RecordTree(*this); }

    // The copy shares the player records and the score list's lines and counters, and nothing else.
    GameCommand DeepCopy() const { return *this; }

    UserItem* GetPlayer(int position) const;

    // The first retake that the seat may call now.
    std::optional<std::string> GetRetakeRule(int pos) const;

    // The codes of the boosters that the seat used.
    std::vector<std::string> GetBoostersFor(int position) const;

    // Sorts `Cards` into `Deck`, `Hands`, `Widow`, `Table` and `TakenCards`.
    void FillStatusLists();

    std::string CommandType = "none";
    std::string GameId;
    std::string Server;
    int TableSize = 0;
    int ChipsBet = 0;
    int RoomType = 0; // 1 rating game, 2 free room, 3 single player.
    int GameType = 0;
    std::string RoomId;
    std::string RoomOwner;
    std::string RoomName;
    std::string CreatedGameId;
    int ActionPlayer = 0;
    std::vector<std::shared_ptr<UserItem>> Players;

    qv::GameState GameState = qv::GameState::PrepareGame;
    int GamePhase = 0; // The deal's number from 0, and the index of its score line.
    int GameLeader = 0;
    int Position = 0; // The local user's seat.
    qv::GameRules GameRules;
    bool GoldenRound = false;
    int GoldenPlayer = 0;
    int RetakeCount = 0;
    int WaitFor = 0;
    SeatMap<int> Bids;
    std::vector<int> BidsAvailable;
    int BidsAvailableMax = 0;
    SeatMap<std::vector<std::string>> RetakeAllowed;
    std::optional<std::string> RetakeRule = "";
    int MoveTime = DefaultMoveTime; // Milliseconds.
    int MoveTimeLeft = DefaultMoveTime;
    int MoveTimePenalty = 0;

    CardList Cards;
    CardList Deck;
    CardList Hands;
    CardList Widow;
    CardList Table;
    CardList TakenCards;
    CardList PrevTable;
    CardList ValidPlayCards;
    CardList DiscardCards;
    CardSuit TrumpSuit = CardSuit::suit_I;
    int TrumpMaster = 0;
    std::vector<int> WonList; // Trick winners, oldest first.
    SeatMap<int> Takens;
    qv::ScoreList ScoreList;

    SeatMap<int> Result; // Places.
    SeatMap<int> Elo;
    SeatMap<UserRating> Users;
    SeatMap<UserRating> UpdatedUsers;
    SeatMap<qv::ScoreDetailing> ScoreDetailing;
    SeatMap<ScoreDetail> Total;
    std::vector<UserAchievement> UserAchievements;
    bool IsRewardAdsAllowed = false;
    bool RewardAdsApplied = false;
    int RewardAdsPosition = 0;

    int Player = 0; // The seat the command is about.
    int Sender = 0;
    int Receiver = 0;
    std::string SenderId;
    std::string ReceiverId;
    std::string ChatCodename;
    int ChatType = 0;
    bool Anon = false;
    bool Priv = false;
    std::string SkinTable;
    std::string SkinDeck;
    std::string SkinCardBack;

    // The card that opened the last trick, and its seat. Offline only.
    std::string LastFirstCardId;
    int LastFirstCardPos = 0;
};

} // namespace qv
