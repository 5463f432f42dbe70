/*
 * Builds a plain end-of-game panel in code and fills it from the last game command it was given.
 * SetInfo only stores a copy; the Show variants all end in Open, which sorts the seats by place,
 * writes one line per place and reveals the panel. The command therefore has to arrive before the
 * panel is shown. The two buttons hand over to the current table and log an error when there is
 * none.
 */
#include "table/scene/StandIns.h"

#include "core/services/TableOverlays.h"
#include "platform/base/Log.h"
#include "platform/ui/Builders.h"
#include "table/Quorvane.h"
#include "table/TableText.h"

#include <algorithm>

namespace qv {

using namespace platform;
using namespace platform::ui;

PodiumStandIn& PodiumStandIn::Build(int sortingOrder) {
    Canvas& canvas = AddCanvas("Podium", sortingOrder, {1138, 640});
    // The component sits on the canvas object rather than on Panel, so hiding Panel does not
    // deactivate it.
    auto& podium = canvas.GetGameObject().AddComponent<PodiumStandIn>();
    GameObject& panel = AddBox(canvas, "Panel");
    podium.Panel = panel;
    AddBackdrop(panel, "Blackout");
    Image& card = AddPanel(panel, "Card", At({0, 0}, {560, 400}));
    AddLabel(card, "Title", At({0, 150}, {520, 60}), Term("GamePlay/Podium/Title"), TitleStyle());
    for (int place = 0; place < SeatCount; ++place) {
        Text& line = AddLabel(card, "Place " + std::to_string(place + 1), At({0, 70 - 56.0f * place}, {500, 48}), {},
                              {.Size = 30});
        line.RichText = false; // Names are the players' own.
        podium.PlaceLines.push_back(&line);
    }
    AddButton(card, "PlayAgain", At({-130, -140}, {220, 70}), Term("GamePlay/Podium/PlayAgain"))
        .Clicked.Wire(&podium, &PodiumStandIn::PlayAgain);
    AddButton(card, "Leave", At({130, -140}, {220, 70}), Term("GamePlay/Podium/Leave"), Theme::Secondary)
        .Clicked.Wire(&podium, &PodiumStandIn::Leave);
    panel.SetActive(false);
    return podium;
}

void PodiumStandIn::SetInfo(int /*position*/, const GameCommand& command) {
    _command = command.DeepCopy();
}

bool PodiumStandIn::IsOpen() const {
    return Panel && Panel->ActiveSelf();
}

void PodiumStandIn::Open() {
    if (TableOverlays* overlays = TableOverlays::Instance)
        overlays->HideImmediatelyChats();
    // Seats by place; a seat without a place (server data) comes last.
    std::vector<int> seats(std::begin(AllSeats), std::end(AllSeats));
    // A missing place and one below 1 both become SeatCount + 1, which sorts last and is printed
    // as "-".
    const auto placeOf = [this](int seat) {
        const auto found = _command.Result.find(seat);
        return found != _command.Result.end() && found->second >= 1 ? found->second : SeatCount + 1;
    };
    // Stable, so seats that share a place, or have none, keep their order from AllSeats.
    std::ranges::stable_sort(seats, {}, placeOf);
    for (std::size_t i = 0; i < PlaceLines.size(); ++i) {
        if (!PlaceLines[i])
            continue;
        std::string line;
        if (i < seats.size()) {
            const int seat = seats[i];
            std::string name;
            // The name stays empty when no player sits at the seat; null entries are skipped.
            for (const auto& user : _command.Players)
                if (user && user->Position == seat)
                    name = user->Username;
            const int place = placeOf(seat);
            line = Translate("GamePlay/Podium/Place", place <= SeatCount ? std::to_string(place) : "-", name,
                             std::to_string(SeatValue(_command.ScoreList.TotalScore(), seat)));
        }
        // Lines beyond the number of seats are set to empty text, which clears what an earlier
        // opening left.
        PlaceLines[i]->SetText(line);
    }
    if (Panel)
        Panel->SetActive(true);
}

void PodiumStandIn::PlayAgain() {
    if (Quorvane* table = Quorvane::Instance)
        table->OneMoreGame();
    else
        Log::Error("Podium: no table to play again from");
}

void PodiumStandIn::Leave() {
    if (Quorvane* table = Quorvane::Instance)
        table->ExitToMainMenu();
    else
        Log::Error("Podium: no table to leave");
}

} // namespace qv
