/*
 * Registers development scenes that open a recorded game in the score list panel or in the
 * table-style screen. Registering stores a builder under a scene name; the builder lays out camera
 * and canvas, then attaches a component that holds the scene's parameters. That component's Start
 * loads the game from resources, fills the view and shows it. The builders set the component's
 * fields after adding it, so the scenes rely on Start running later than AddComponent.
 */
#include "gameend/demo/ScoreListDemo.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/model/GameCommand.h"
#include "gameend/scorelist/ScoreColumns.h"
#include "gameend/scorelist/ScoreListAddTopLines.h"
#include "gameend/scorelist/ScoreListPanel.h"
#include "gameend/scorelist/ScoreListScrollerAlt.h"
#include "gameend/scoretable/ScoreListScreen.h"
#include "platform/base/Log.h"
#include "platform/data/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Builders.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

// A game that cannot be loaded is logged and replaced by a default GameCommand, so the scene still
// opens.
GameCommand LoadGame(const char* path) {
    const std::optional<Json> json = Service<Resources>().LoadJson(path);
    if (!json)
        Log::Error(std::string("ScoreListDemo: no game at ") + path);
    return json ? GameCommand(JsonNode(*json)) : GameCommand();
}

Canvas& AddTable(Camera** camera = nullptr) {
    Camera& made = AddCamera();
    if (camera)
        *camera = &made;
    Canvas& canvas = AddCanvas("Canvas");
    AddImage(canvas, "Table", Fill(), "table_standard").PreserveAspect = false;
    return canvas;
}

// Fills and opens the panel once the scene stands.
class OpenPanel : public Component {
public:
    Ref<ScoreListControl> Control;
    std::string Game;
    int Style = ScoreListControl::Standard;
    bool FourLines = false;
    bool AtFirstFall = false;

private:
    void Start() override {
        // The style goes through the shared preferences instead of straight to the panel, and is
        // set before the list is filled and shown.
        Managers::Instance()->Preferences()->SetScoreListType(Style);
        const GameCommand game = LoadGame(Game.c_str());
        Control->UpdateList(game.Players, game.ScoreList, game.GameLeader);
        // Both views get the fourth line whichever style is on; the Alt view is left out.
        if (FourLines)
            for (ScoreListStyleView* view : {Control->ScoreListSimple.Get(), Control->ScoreListStandard.Get()})
                view->GetGameObject().GetComponent<ScoreListAddTopLines>()->Show4LinesImmediately();
        // The jump searches the scroller's records, so it has to follow UpdateList.
        if (AtFirstFall)
            ShowFirstFall();
        Control->Show();
    }

    void ShowFirstFall() const {
        auto* rows = dynamic_cast<ScoreListScrollerAlt*>(Control->ScoreListAlt->Scroller.Get());
        const auto& records = rows->Records();
        // The type is compared by prefix, so a suffix after 555 still matches. The first match
        // ends the search; with none the list keeps its position.
        for (int i = 0; i < static_cast<int>(records.size()); ++i)
            if (records[i].Type.starts_with("auto_fall_555")) {
                rows->Scroller->JumpToDataIndex(i, 0, -2);
                return;
            }
    }
};

// The lambda copies the pointers, not the text, so the game path must live until the scene is
// built. The string constants of ScoreListDemo do.
void AddPanelScene(const char* scene, const char* game, int style, bool fourLines = false, bool atFall = false) {
    Service<SceneManager>().Register(scene, [=] {
        Canvas& canvas = AddTable();
        ScoreListControl& control = ScoreListPanel::Build(canvas);
        auto& open = control.GetGameObject().AddComponent<OpenPanel>();
        open.Control = control;
        open.Game = game;
        open.Style = style;
        open.FourLines = fourLines;
        open.AtFirstFall = atFall;
    });
}

// The last command of a trace comes before the places are known: the higher total takes the better place.
SeatMap<int> PlacesByTotal(const ScoreList& list) {
    SeatMap<int> places;
    for (const int seat : AllSeats) {
        // One more than the number of strictly higher totals, so equal totals share a place: 120,
        // 80 and 80 give 1, 2 and 2.
        int place = 1;
        for (const int other : AllSeats)
            place += SeatValue(list.TotalScore(), other) > SeatValue(list.TotalScore(), seat);
        places[seat] = place;
    }
    return places;
}

// Fills the table-style screen as at the end of the game and opens it.
class OpenTable : public Component {
public:
    Ref<ScoreListView> View;
    std::vector<Ref<FloatView>> Ratings;

private:
    void Start() override {
        const GameCommand game = LoadGame(ScoreListDemo::FinishedGame);
        View->SetState(game.GameLeader, "2435", game.Players, game.ScoreList);
        // Places stored in the game take precedence; they are worked out from the totals when
        // there are none.
        View->SetPodium(game.Result.empty() ? PlacesByTotal(game.ScoreList) : game.Result, false, false, false, false,
                        true);
        View->ShowWithoutBlur();
        // Each seat's total in hundreds, gold for the winner.
        for (const int seat : AllSeats) {
            // A seat with no column, or a column with no view, is skipped. Gold follows the totals
            // even when the game brought its own places, and players tied for the highest total
            // share it.
            const auto column = ScoreColumns::IndexOf(seat, game.GameLeader);
            if (column && Ratings[*column])
                Ratings[*column]->Set(SeatValue(game.ScoreList.TotalScore(), seat),
                                      SeatValue(PlacesByTotal(game.ScoreList), seat) == 1 ? 1 : 0);
        }
    }
};

void BuildTableScene() {
    Camera* camera = nullptr;
    Canvas& canvas = AddTable(&camera);
    ScoreListView& view = ScoreListScreen::Build(canvas, camera);
    auto& open = view.GetGameObject().AddComponent<OpenTable>();
    open.View = view;
    SpriteArraysDictionary& digits = ScoreListScreen::AddDigitSprites(canvas);
    GameObject& podium = *view.Table->Podium;
    // The views are appended in column order, because OpenTable indexes them by column.
    for (int c = 0; c < 3; ++c) {
        const Vector2 place = view.Table->PlaceNumbers[c]->GetRectTransform()->AnchoredPosition;
        open.Ratings.push_back(&ScoreListScreen::AddFloatView(podium, "Total " + std::to_string(c + 1),
                                                              At(place + Vector2{90, -14}, {80, 30}), digits));
    }
}

} // namespace

void ScoreListDemo::Register() {
    AddPanelScene(SimpleScene, FinishedGame, ScoreListControl::Simple);
    AddPanelScene(StandardScene, FinishedGame, ScoreListControl::Standard);
    AddPanelScene(AltScene, FinishedGame, ScoreListControl::Alt);
    AddPanelScene(FourLinesScene, FinishedGame, ScoreListControl::Standard, true);
    AddPanelScene(AltFallsScene, FallsGame, ScoreListControl::Alt, false, true);
    Service<SceneManager>().Register(TableScene, BuildTableScene);
    ScoreListPanel::Register();
}

} // namespace qv
