/*
 * Gives two buttons that end the game through the table singleton, passing place 1 for a win and 2
 * for a loss. Without a table a press does nothing.
 */
#include "table/panels/FinishGameControl.h"

#include "core/debug/DebugModeControl.h"
#include "platform/ui/Builders.h"
#include "table/Quorvane.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Vector2 ButtonSize{150, 50};

void Finish(int place) {
    if (Quorvane* table = Quorvane::Instance)
        table->FinishGame(place);
}

} // namespace

FinishGameControl& FinishGameControl::Build(int sortingOrder) {
    Canvas& canvas = AddCanvas("Finish Game", sortingOrder, {1138, 640});
    auto& control = canvas.GetGameObject().AddComponent<FinishGameControl>();
    GameObject& buttons = AddBox(canvas, "Finish", At({460, 280}, {320, 60}));
    AddButton(buttons, "Win", At({-80, 0}, ButtonSize), "Win", Theme::Secondary)
        .Clicked.Wire(&control, &FinishGameControl::Win);
    AddButton(buttons, "Lose", At({80, 0}, ButtonSize), "Lose", Theme::Secondary)
        .Clicked.Wire(&control, &FinishGameControl::Lose);
    // Switched off before DebugModeControl receives the box as its container, so from here on that
    // component alone decides whether the buttons show.
    buttons.SetActive(false);
    canvas.GetGameObject().AddComponent<DebugModeControl>().Container = buttons;
    return control;
}

void FinishGameControl::Win() {
    Finish(1);
}

void FinishGameControl::Lose() {
    Finish(2);
}

} // namespace qv
