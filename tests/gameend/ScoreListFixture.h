/*
 * Turns short literals into score data and builds the panel that shows it, for tests to share.
 * Cells become a line, lines a list, and the list goes with a set of players to the panel or to
 * one of its views. The fixture's helpers then read back the records a view's scroller holds and
 * the row views it has active.
 */
#pragma once

#include "engine/model/GameCommand.h"
#include "gameend/scorelist/ScoreListPanel.h"
#include "gameend/scorelist/ScoreListScrollerAlt.h"
#include "gameend/scorelist/ScoreListScrollerSimple.h"
#include "gameend/scorelist/ScoreListScrollerStandard.h"
#include "platform/data/Resources.h"
#include "platform/ui/Builders.h"
#include "support/ClientHarness.h"

#include <vector>

namespace qv::test {

// One seat's cell of a line, as the scoring leaves it.
struct Cell {
    int Bid = 0;
    int Taken = 0;
    int Score = 0;
    int Total = 0;
    std::string Reason;
    int Bolt = 0;
    int BoltTotal = 0;
    int SurrenderBolt = 0;
    int SurrTotal = 0;
    int BarrelAttempts = 0;
    int BarrelFails = 0;
};

// Cell 0 goes to seat 1, cell 1 to seat 2 and cell 2 to seat 3. Seats left out get a default cell,
// and cells past the third are dropped.
inline ScoreLine Line(std::vector<Cell> cells, bool complete = true, bool golden = false, bool surrender = false) {
    ScoreLine line(ZeroForEachSeat(), golden, false);
    line.Complete = complete;
    line.Surrender = surrender;
    cells.resize(3);
    for (int seat = 1; seat <= 3; ++seat) {
        const Cell& c = cells[seat - 1];
        ScorePoint& p = line.ScorePoints[seat];
        p.Bid = c.Bid, p.Taken = c.Taken, p.Score = c.Score, p.TotalScore = c.Total, p.Reason = c.Reason;
        p.Bolt = c.Bolt, p.BoltTotal = c.BoltTotal, p.SurrenderBolt = c.SurrenderBolt, p.SurrTotal = c.SurrTotal;
        p.BarrelAttempsTotal = c.BarrelAttempts, p.BarrelFailsTotal = c.BarrelFails;
    }
    return line;
}

inline ScoreList ListOf(std::vector<ScoreLine> lines, SeatMap<int> totals = ZeroForEachSeat()) {
    ScoreList list(3);
    list.ReplaceLines(std::move(lines));
    list.TotalScore() = std::move(totals);
    return list;
}

// Keeps the given order and accepts the same seat twice, so a test can leave a seat empty or fill
// it again.
inline ScoreListPlayers Players(std::vector<std::pair<int, std::string>> seats) {
    ScoreListPlayers players;
    for (auto& [seat, name] : seats) {
        auto player = std::make_shared<UserItem>();
        player->Position = seat;
        player->Username = std::move(name);
        players.push_back(player);
    }
    return players;
}

// The last command of an offline game that the demo scenes show.
inline GameCommand LoadGame(const char* path) {
    return GameCommand(JsonNode(platform::Service<platform::Resources>().LoadJson(path).value()));
}

// The panel as the table has it, on a 1334 x 750 screen.
class ScoreListFixture : public ClientHarness {
protected:
    ScoreListFixture() {
        Build([this] { Control = &ScoreListPanel::Build(platform::ui::AddCanvas("Canvas")); });
    }

    template <class Rows>
    static Rows& RowsOf(const ScoreListStyleView& view) {
        // The reference cast throws if the view has another kind of scroller, while the pointer
        // cast in RowViews yields null for a row of another type.
        return dynamic_cast<Rows&>(*view.Scroller);
    }

    // The row views on screen, in order.
    template <class Row>
    static std::vector<Row*> RowViews(const ScoreListStyleView& view) {
        std::vector<Row*> rows;
        for (platform::CellView* cell : view.Scroller->Scroller->ActiveCells())
            rows.push_back(dynamic_cast<Row*>(cell));
        return rows;
    }

    ScoreListControl* Control = nullptr;
};

} // namespace qv::test
