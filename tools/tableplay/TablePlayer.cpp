#include "tableplay/TablePlayer.h"

#include "tableplay/Pointer.h"

#include "core/records/json/JsonNode.h"
#include "platform/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/ScreenCapture.h"
#include "platform/time/Clock.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/scene/StandIns.h"

#include <iostream>
#include <thread>
#include <variant>

namespace qv::tableplay {

using namespace platform;

namespace {

constexpr double FrameSeconds = 1.0 / 60;
constexpr double PanelSettleSeconds = 0.6; // A panel's opening has ended.
constexpr double PlayRetrySeconds = 2;     // A dragged card that is still in the hand by then was refused.
constexpr int DragFrames = 12;
constexpr int IoFrames = 4;
constexpr int GrabSteps = 16;    // Points tried across a card for one that nothing covers.
constexpr float GrabSpan = 0.9f; // Of the card's width, so that its very edge is left alone.
constexpr int ViewFrames = 30;
// Until the podium's opening has raised every pedestal.
constexpr int PodiumFrames = 200;
constexpr Vector3 TableMiddle{0, 20, 0};
constexpr Vector3 LeftSlot{-62, 140, 0};
constexpr Vector3 RightSlot{62, 140, 0};

// The end screens of "game play".
constexpr const char* PodiumPath = "End Screens Canvas/Podium";
constexpr const char* PromotionScreens[] = {"End Screens Canvas/Podium Promo Start",
                                            "End Screens Canvas/Podium Promo Win",
                                            "End Screens Canvas/Podium Promo Lose"};
// Until a promotion screen has come in.
constexpr int PromotionFrames = 60;

// The pictures, with the seconds after their command at which each is taken.
constexpr double DealShotDelay = 2;
constexpr double WidowShotDelay = 2.2;
constexpr double ResultsShotDelay = 1.5;
constexpr double TrickShotDelay = 0.4;

double Now() {
    return Service<Clock>().Time();
}

Vector2 ScreenPointOf(Vector3 world) {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(world).XY() : Vector2{};
}

bool IsPlayTurn(const std::string& entry) {
    return entry == "OnWaitForPlayReceived" || entry == "OnUpdateWaitForPlayReceived";
}

// A readable name of the step that a link entry stands for.
std::string PhaseOf(const std::string& entry) {
    static const std::pair<const char*, const char*> names[] = {{"OnUpdateGameReceived", "full state"},
                                                                {"OnReadyCards", "ready cards"},
                                                                {"OnDealReceived", "deal"},
                                                                {"OnRetakeReceived", "retake"},
                                                                {"OnUpdateWaitForBidReceived", "bidding"},
                                                                {"OnUpdateWaitForTakeWidowReceived", "widow up"},
                                                                {"OnTakeWidowReceived", "widow taken"},
                                                                {"OnUpdateWaitForDiscardReceived", "discard"},
                                                                {"OnDiscardReceived", "discarded"},
                                                                {"OnSurrenderReceiver", "surrender"},
                                                                {"OnUpdateWaitForFinalBidReceived", "final bid"},
                                                                {"OnWaitForPlayReceived", "play"},
                                                                {"OnUpdateWaitForPlayReceived", "play"},
                                                                {"OnResultsReceived", "results"},
                                                                {"OnGameDoneReceived", "game done"},
                                                                {"OnUpdateGameDoneReceived", "game done"}};
    for (const auto& [prefix, name] : names)
        if (entry == prefix)
            return name;
    return entry.empty() ? "start" : entry;
}

// The offline link's entry that an online command stands for; empty for the commands that are no step of the game.
std::string EntryOfOnline(const GameCommand& command) {
    if (command.CommandType == "wait_for") {
        switch (command.GameState) {
        case GameState::Bidding:
            return "OnUpdateWaitForBidReceived";
        case GameState::TakeWidow:
            return "OnUpdateWaitForTakeWidowReceived";
        case GameState::Discard:
            return "OnUpdateWaitForDiscardReceived";
        case GameState::FinalBid:
            return "OnUpdateWaitForFinalBidReceived";
        case GameState::Play:
            return "OnWaitForPlayReceived";
        default:
            return {};
        }
    }
    static const std::pair<const char*, const char*> entries[] = {
        {"update_game", "OnUpdateGameReceived"},
        {"readycards", "OnReadyCards"},
        {"deal", "OnDealReceived"},
        {"retake", "OnRetakeReceived"},
        {"update_wait_for_bid", "OnUpdateWaitForBidReceived"},
        {"update_wait_for_final_bid", "OnUpdateWaitForFinalBidReceived"},
        {"update_wait_for_play", "OnUpdateWaitForPlayReceived"},
        {"take_widow", "OnTakeWidowReceived"},
        {"discard", "OnDiscardReceived"},
        {"surrender", "OnSurrenderReceiver"},
        {"results", "OnResultsReceived"},
        {"game_done", "OnGameDoneReceived"},
        {"update_game_done", "OnUpdateGameDoneReceived"}};
    for (const auto& [type, entry] : entries)
        if (command.CommandType == type)
            return entry;
    return {};
}

} // namespace

void TablePlayer::Observe(bool isError, const std::string& line) {
    if (isError) {
        if (!_error)
            _error = line;
        return;
    }
    // The offline link logs each command as its entry's name, ": ", a line break and the command; the online one as
    // "OnCommandReceived TYPE, message: " and the command, on the debug log.
    static constexpr std::string_view Online = "OnCommandReceived ";
    static constexpr std::string_view OnlineText = ", message: {";
    if (line.starts_with(Online)) {
        const std::size_t split = line.find(OnlineText);
        if (split == std::string::npos)
            return;
        std::string text = line.substr(split + OnlineText.size() - 1);
        GameCommand command{JsonNode::Parse(text)};
        // The back end's bot plays the user's seat once a turn went unanswered for too long.
        if (command.CommandType == "player_left" && command.Player == command.Position && !_seatTaken)
            _seatTaken = "a bot took the user's seat in deal " + std::to_string(command.GamePhase);
        std::string entry = EntryOfOnline(command);
        if (entry.empty())
            return;
        _gameDone = _gameDone || command.CommandType == "update_game_done";
        _lastEntry = std::move(entry);
        _lastText = std::move(text);
        _last = std::move(command);
    } else {
        const std::size_t split = line.find(": \n{");
        if (split == std::string::npos || !line.starts_with("On"))
            return;
        _lastEntry = line.substr(0, split);
        _lastText = line.substr(split + 3);
        _last = GameCommand(JsonNode::Parse(_lastText));
        _gameDone = _gameDone || _lastEntry == "OnGameDoneReceived";
    }
    _entries.push_back(_lastEntry);
    _lastCommandTime = Now();
    ++_turnSerial;
    _phase = PhaseOf(_lastEntry);
}

int TablePlayer::Fail(const std::string& reason) {
    Shoot("stuck"); // What the table looked like.
    std::cerr << "tableplay: seed " << _options.Seed << ", phase " << _phase
              << (_last ? ", deal " + std::to_string(_last->GamePhase) : std::string()) << ": " << reason
              << "\nlast command (" << (_lastEntry.empty() ? "none" : _lastEntry) << "): " << _lastText << '\n';
    return 1;
}

int TablePlayer::Run() {
    for (;;) {
        Engine::Current().Step(FrameSeconds);
        // Online, until the table opens, the loopback transfers get frames in which no time passes, so that the
        // stepped clock does not run ahead of the sign-in's probe and requests.
        for (int i = 0; _options.Online && !Quorvane::Instance && i < IoFrames; ++i) {
            std::this_thread::yield();
            Engine::Current().Step(0);
        }
        if (const Progress progress = Tick(); progress != Progress::Playing)
            return progress == Progress::Done ? 0 : 1;
    }
}

TablePlayer::Progress TablePlayer::Tick() {
    if (_failed)
        return Progress::Failed;
    if (_lastCommandTime < 0)
        _lastCommandTime = Now();
    const auto fail = [this](const std::string& reason) {
        Fail(reason);
        _failed = true;
        return Progress::Failed;
    };
    if (_error)
        return fail("an error was logged: " + *_error);
    if (_seatTaken)
        return fail(*_seatTaken);
    if (_endFailure)
        return fail(*_endFailure);
    if (Engine::Current().IsQuitRequested())
        return fail("the client quit");
    if (Now() - _lastCommandTime > _options.SilentSeconds && !_podium)
        return fail("nothing moved for " + std::to_string(static_cast<int>(_options.SilentSeconds)) +
                    " s of game time");
    Frame();
    if (_endFailure)
        return fail(*_endFailure);
    return _podium && _gestures.empty() && _shot.contains("podium") ? Progress::Done : Progress::Playing;
}

void TablePlayer::Frame() {
    if (!_gestures.empty()) {
        Gesture gesture = std::move(_gestures.front());
        _gestures.pop_front();
        gesture();
        return;
    }
    Quorvane* table = Quorvane::Instance;
    if (!table)
        return;
    TakeShots(*table);
    if (_gestures.empty() && !_options.Idle)
        Decide(*table);
}

void TablePlayer::Wait(int frames) {
    for (int i = 0; i < frames; ++i)
        _gestures.emplace_back([] {});
}

bool TablePlayer::Press(const GameObject* object) {
    if (!WhyNotPressable(object).empty())
        return false;
    const Vector2 point = ScreenPointOf(*object);
    _gestures.emplace_back([point] { Service<Input>().FeedPointerDown(point); });
    _gestures.emplace_back([point] { Service<Input>().FeedPointerUp(point); });
    Wait(2);
    return true;
}

bool TablePlayer::Drag(const Card& card, Vector3 to) {
    if (!card.IsValid() || card.IsAnimated())
        return false;
    // The hand's cards overlap: grab the card where it shows, as a person would.
    const Vector3 center = card.GetTransform().Position();
    const float width = card.WidthInUnits();
    std::optional<Vector2> grab;
    for (int step = 0; step <= GrabSteps && !grab; ++step) {
        const float x = width * (static_cast<float>(step) / GrabSteps - 0.5f) * GrabSpan;
        const Vector2 point = ScreenPointOf(center + Vector3{x, 0, 0});
        if (PointerRouter::ObjectAt(point) == &card.GetGameObject())
            grab = point;
    }
    if (!grab)
        return false;
    const Vector2 from = *grab;
    const Vector2 target = ScreenPointOf(to);
    _gestures.emplace_back([from] { Service<Input>().FeedPointerDown(from); });
    for (int i = 1; i <= DragFrames; ++i) {
        const Vector2 at = from + (target - from) * (static_cast<float>(i) / DragFrames);
        _gestures.emplace_back([at] { Service<Input>().FeedPointerMove(at); });
    }
    _gestures.emplace_back([target] { Service<Input>().FeedPointerUp(target); });
    Wait(2);
    return true;
}

void TablePlayer::Shoot(const std::string& phase) {
    if (!_shot.insert(phase).second)
        return;
    if (_options.AtShot)
        _options.AtShot(phase);
    if (!_options.Shots)
        return;
    const std::filesystem::path file = *_options.Shots / (phase + ".png");
    if (!Service<ScreenCapture>().SaveScreenshot(file))
        _error = "cannot write " + file.string();
    else
        std::cout << file.string() << '\n';
}

void TablePlayer::TakeShots(Quorvane& table) {
    const double since = Now() - _lastCommandTime;
    if (_lastEntry == "OnDealReceived" && since >= DealShotDelay)
        Shoot("deal");
    if (_lastEntry == "OnUpdateWaitForTakeWidowReceived" && since >= WidowShotDelay)
        Shoot("widow-up");
    if (_lastEntry == "OnResultsReceived" && since >= ResultsShotDelay)
        Shoot("results");
    // The third card is collected with the command that lays it: a trick shows with two.
    if (table.CardsOnTable && table.CardsOnTable->CardsCount() >= 2) {
        if (_trickSeenAt < 0)
            _trickSeenAt = Now();
        if (Now() - _trickSeenAt >= TrickShotDelay)
            Shoot("trick");
    } else {
        _trickSeenAt = -1;
    }
    // Online, a promotion screen may come first, and its Continue leads to the podium.
    for (const char* screen : PromotionScreens)
        if (const GameObject* next = GameObject::FindInScene(std::string(screen) + "/Container/Content/Continue");
            next && next->ActiveInHierarchy() && !_podium && !_promotion) {
            _promotion = true;
            Wait(PromotionFrames);
            _gestures.emplace_back([this, screen] {
                Shoot("promotion");
                const GameObject* again = GameObject::FindInScene(std::string(screen) + "/Container/Content/Continue");
                if (const std::string why = WhyNotPressable(again); !why.empty())
                    _endFailure = "the promotion screen cannot be left: " + why;
                else
                    Press(again);
            });
        }
    if (table.Podium && table.Podium->IsOpen() && !_podium) {
        _podium = true;
        Wait(PodiumFrames);
        _gestures.emplace_back([this] {
            Shoot("podium");
            // The podium shows when its ways out do: Menu always, New game after a rating game.
            const GameObject* podium = GameObject::FindInScene(PodiumPath);
            std::vector<std::string> buttons = {"Container/Bottom Black/Back"};
            if (_options.Online)
                buttons.emplace_back("Container/Bottom Black/New Game");
            for (const std::string& button : buttons)
                if (const std::string why = WhyNotPressable(podium ? podium->Find(button) : nullptr); !why.empty())
                    _endFailure = "the podium does not show: " + why;
        });
    }
}

bool TablePlayer::IsOwnTurn() const {
    return _last && _last->WaitFor == _last->Position;
}

Card* TablePlayer::HandCard(Quorvane& table, const std::string& id) const {
    PlayerView* view = _last ? table.GetPlayer(_last->Position) : nullptr;
    if (!view || !view->Hand)
        return nullptr;
    for (Card* card : view->Hand->Cards())
        if (card && card->Value() && card->Value()->Id() == id)
            return card;
    return nullptr;
}

bool TablePlayer::Decide(Quorvane& table) {
    const auto opened = [](const auto& panel) { return panel && panel->Anim && panel->Anim->IsOpened(); };
    const bool anyPanel = opened(table.RetakeControl) || opened(table.BidControl) || opened(table.WidowControl) ||
                          opened(table.DiscardControl) || opened(table.BidControlFinal);
    if (!anyPanel) {
        _panelSeenAt = -1;
        _discard.reset();
    } else if (_panelSeenAt < 0) {
        _panelSeenAt = Now();
    }
    if (anyPanel && Now() - _panelSeenAt < PanelSettleSeconds)
        return false;
    if (!_last)
        return false;

    if (opened(table.RetakeControl))
        return Press(table.RetakeControl->GetGameObject(), "Panel/Continue");
    if (opened(table.BidControl) && IsOwnTurn()) {
        Shoot("bidding");
        return AnswerBid(table, false);
    }
    if (opened(table.WidowControl) && IsOwnTurn()) {
        const GameObject& panel = table.WidowControl->GetGameObject();
        const BotMove move = _strategy.MakeTakeWidow(*_last);
        if (std::holds_alternative<moves::Surrender>(move))
            return Press(panel, "Panel/Surrender/Button");
        if (std::holds_alternative<moves::Retake>(move) && Press(panel, "Panel/Retake/Button"))
            return true;
        return Press(panel, "Panel/Take");
    }
    if (opened(table.DiscardControl) && IsOwnTurn())
        return AnswerDiscard(table);
    if (opened(table.BidControlFinal) && IsOwnTurn()) {
        Shoot("final-bid");
        return AnswerBid(table, true);
    }
    if (IsPlayTurn(_lastEntry) && IsOwnTurn())
        return AnswerPlay(table);
    return false;
}

bool TablePlayer::AnswerBid(Quorvane& table, bool final) {
    BidControl& panel = final ? *table.BidControlFinal : *table.BidControl;
    const GameObject& root = panel.GetGameObject();
    const BotMove move = final ? _strategy.MakeFinalBid(*_last) : _strategy.MakeBid(*_last);
    if (std::holds_alternative<moves::Surrender>(move) && Press(root, "Panel/Surrender"))
        return true;
    const bool onlyPass = panel.OnlyPassContainer && panel.OnlyPassContainer->ActiveSelf();
    int wanted = panel.Bid();
    if (const auto* bid = std::get_if<moves::Bid>(&move))
        wanted = bid->Points;
    else if (const auto* finalBid = std::get_if<moves::FinalBid>(&move))
        wanted = finalBid->Points;
    if (!final && (onlyPass || wanted == 0) && Press(root, "Panel/Pass"))
        return true;
    // One step a decision, until the panel shows the wanted bid or can step no further.
    if (wanted > panel.Bid() && Press(root, "Panel/Full/Inc"))
        return true;
    if (wanted > 0 && wanted < panel.Bid() && Press(root, "Panel/Full/Desc"))
        return true;
    return Press(root, "Panel/Full/Call");
}

bool TablePlayer::AnswerDiscard(Quorvane& table) {
    const GameObject& panel = table.DiscardControl->GetGameObject();
    if (!_discard) {
        const BotMove move = _strategy.MakeDiscard(*_last);
        if (std::holds_alternative<moves::Surrender>(move))
            return Press(panel, "Panel/Surrender/Button");
        if (std::holds_alternative<moves::Retake>(move) && Press(panel, "Panel/Retake/Button"))
            return true;
        const auto* discard = std::get_if<moves::Discard>(&move);
        if (!discard)
            return false;
        _discard = discard->Cards;
    }
    if (!table.DiscardPlace)
        return false;
    const int leftSeat = _last->Position % SeatCount + 1; // The seat at the user's left takes the left slot.
    for (const CardValue& chosen : *_discard) {
        bool placed = false;
        for (const Card* card : table.DiscardPlace->Cards())
            placed = placed || (card && card->Value() && card->Value()->Id() == chosen.Id());
        if (placed)
            continue;
        Card* card = HandCard(table, std::string(chosen.Id()));
        return card && Drag(*card, chosen.Status() == leftSeat ? LeftSlot : RightSlot);
    }
    Shoot("discard-slots");
    return Press(panel, "Panel/Discard");
}

bool TablePlayer::AnswerPlay(Quorvane& table) {
    if (_answeredSerial == _turnSerial && Now() - _answeredAt < PlayRetrySeconds)
        return false;
    const BotMove move = _strategy.MakePlay(*_last);
    const auto* play = std::get_if<moves::Play>(&move);
    if (!play)
        return false;
    Card* card = HandCard(table, std::string(play->Card.Id()));
    if (!card)
        return false; // Laid already; the next command comes.
    // Once in a game, before a card is laid: the last trick over the dimmed table, and put away again.
    if (!_shot.contains("last-trick") && table.PrevTableHelper && !table.PrevTableHelper->GetCards().empty()) {
        if (const GameObject* button = GameObject::FindInScene("Table Canvas/LastTrick"); Press(button)) {
            Wait(ViewFrames);
            _gestures.emplace_back([this] { Shoot("last-trick"); });
            Press(button);
            Wait(ViewFrames);
            return true;
        }
    }
    if (!Drag(*card, TableMiddle))
        return false;
    _answeredSerial = _turnSerial;
    _answeredAt = Now();
    return true;
}

} // namespace qv::tableplay
