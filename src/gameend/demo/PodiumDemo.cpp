/*
 * Registers named scenes that show the end-of-game screens from recorded games, without a server.
 * Registering just stores a builder. When a scene loads, it installs the demo catalogue, lays out
 * a table and builds its screens. The recorded command is read and applied later, from the Start
 * of a helper component, so the screens are filled after the whole scene has been built. Most
 * helpers take the name of a record and the way to show it.
 */
#include "gameend/demo/PodiumDemo.h"

#include "core/managers/Manager.h"
#include "core/managers/Managers.h"
#include "core/services/AchievementCatalogue.h"
#include "core/records/catalogue/ServerProductList.h"
#include "core/services/SkinCatalogue.h"
#include "core/timing/BehaviourExtensions.h"
#include "gameend/demo/ScoreListDemo.h"
#include "gameend/podium/AlternativeScreens.h"
#include "gameend/podium/PodiumScreens.h"
#include "gameend/scorelist/ScoreListPanel.h"
#include "platform/base/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Builders.h"

#include <functional>

namespace qv {

using namespace platform;
using namespace platform::ui;

namespace {

// Stands for the store's catalogue in these scenes, which run before any catalogue is fetched.
class DemoCatalogue : public Manager, public SkinCatalogue, public AchievementCatalogue {
public:
    // Callers get null here and must manage without skins.
    const std::vector<ProductDescription>* Skins() const override { return nullptr; }
    // Points into this component, so it holds as long as the component does.
    const std::vector<Achievement>* Achievements() const override { return &_list.AchievementList; }

private:
    ServerProductList _list{PodiumDemo::Catalogue};
};

void UseDemoCatalogue() {
    Managers* managers = Managers::Instance();
    // Reuses the catalogue that an earlier scene left on the managers' object, so opening several
    // scenes doesn't pile up components.
    auto* demo = managers->GetGameObject().GetComponent<DemoCatalogue>();
    if (!demo)
        demo = &managers->GetGameObject().AddComponent<DemoCatalogue>();
    managers->Set(ManagerId::Products, demo);
}

Canvas& AddTable() {
    AddCamera();
    Canvas& canvas = AddCanvas("Canvas");
    // The picture is stretched to fill the canvas whatever its shape.
    AddImage(canvas, "Table", Fill(), "table_standard").PreserveAspect = false;
    return canvas;
}

// Runs `play` once the scene stands.
class Play : public Component {
public:
    std::function<void()> Action;

private:
    // Calls the action without a test, and an empty std::function would throw. Add this component
    // through OnStart, which sets the action right after adding it.
    void Start() override { Action(); }
};

void AddScene(const char* name, std::function<void(Canvas&)> build) {
    Service<SceneManager>().Register(name, [build] {
        // Comes before the build, so the screens can already find the catalogue while they are
        // being made.
        UseDemoCatalogue();
        build(AddTable());
    });
}

void OnStart(Canvas& canvas, std::function<void()> action) {
    canvas.GetGameObject().AddComponent<Play>().Action = std::move(action);
}

// The member pointer chooses how the podium opens, for example Show or ShowRooms. The two strings
// are kept as bare pointers until the scene loads, so they have to be literals or live as long.
void AddPodiumScene(const char* name, const char* record, void (PodiumTotal::*show)()) {
    AddScene(name, [=](Canvas& canvas) {
        PodiumTotal& podium = PodiumScreens::BuildPodiumTotal(canvas);
        // The podium is captured by reference and outlives this builder, because it belongs to the
        // canvas. The record and the member pointer are copied, as they are locals.
        OnStart(canvas, [&podium, record, show] {
            const GameCommand command = PodiumDemo::Record(record);
            podium.SetInfo(command.Position, command);
            (podium.*show)();
        });
    });
}

void AddScreenScene(const char* name, const char* record, PodiumScreens::Kind kind) {
    AddScene(name, [=](Canvas& canvas) {
        PodiumScreens::EndScreens screens = PodiumScreens::BuildEndScreens(canvas);
        // The struct of screens is a local, so it is copied into the action. A reference to it
        // would dangle by the time Start runs.
        OnStart(canvas, [screens, record, kind] {
            const GameCommand command = PodiumDemo::Record(record);
            // The podium gets its data for every kind, although another screen is the one shown.
            screens.Podium->SetInfo(command.Position, command);
            // In each case the screen is filled before it is shown. There is no default, so a new
            // kind shows nothing until it gets a case.
            switch (kind) {
            case PodiumScreens::Kind::Prepare:
                screens.Prepare->SetGameDonePrepare(command);
                screens.Prepare->ShowPrepare();
                break;
            case PodiumScreens::Kind::PromoStart:
                screens.PromoStart->SetGameDonePromoStart(command);
                screens.PromoStart->ShowImmediately();
                break;
            case PodiumScreens::Kind::PromoWin:
                screens.PromoWin->SetGameDonePromoWin(command);
                screens.PromoWin->ShowImmediately();
                break;
            case PodiumScreens::Kind::PromoLose:
                screens.PromoLose->SetGameDonePromoLose(command);
                screens.PromoLose->ShowImmediately();
                break;
            }
        });
    });
}

// The podium of a rating game, which slides up and shows the final score list of the offline game of seed 2435.
void BuildOverScoreList(Canvas& canvas) {
    // Built before the podium, whose builder takes its address.
    ScoreListControl& list = ScoreListPanel::Build(canvas);
    PodiumTotal& podium = PodiumScreens::BuildPodiumTotal(canvas, &list);
    // The list lies over the podium, as on the table.
    list.GetGameObject().SetAsLastSibling();
    OnStart(canvas, [&podium, &list] {
        const std::optional<Json> json = Service<Resources>().LoadJson(ScoreListDemo::FinishedGame);
        // If the file can't be loaded, an empty command stands in and the list is filled from
        // that.
        const GameCommand game = json ? GameCommand(JsonNode(*json)) : GameCommand();
        list.UpdateList(game.Players, game.ScoreList, game.GameLeader);
        // The podium uses a different record from the game that fills the list, so the two needn't
        // agree on players or scores.
        const GameCommand command = PodiumDemo::Record("rating");
        podium.SetInfo(command.Position, command);
        podium.Show();
        // Leaves the podium three seconds on its own before the list comes up.
        BehaviourExtensions::RunDelayed(podium, [&podium] { podium.ShowScoreList(); }, 3.0f);
    });
}

// The clip-driven loading screen of a promotion game, which leaves for the promotion screen after a second.
void BuildPromoClips(Canvas& canvas) {
    PodiumTotal& podium = PodiumScreens::BuildPodiumTotal(canvas);
    const AlternativeScreens::PromoScreens screens = AlternativeScreens::BuildPromoScreens(canvas, &podium);
    OnStart(canvas, [screens, &podium] {
        const GameCommand command = PodiumDemo::Record("promo-win");
        podium.SetInfo(command.Position, command);
        // The record must hold a result for its own Position, since at() throws when the key is
        // missing.
        screens.Loading->SetInfoLoading(command.Result.at(command.Position));
        // Filled before the loading screen shows, because that screen switches straight to it a
        // second later.
        screens.PromoWin->SetInfoWin(command.Position, command);
        screens.Loading->Show();
        BehaviourExtensions::RunDelayed(*screens.Loading, [screens] { screens.Loading->HideLoadingToPromoWin(); }, 1.0f);
    });
}

// The division of the local player as the hall of fame gives it, which the demo has no back end to ask.
void FillLadder(PodiumView& view, const GameCommand& command) {
    const auto local = command.UpdatedUsers.find(command.Position);
    // Without an updated entry for the local player there is no rating to build from, and the
    // ladder stays unfilled.
    if (local == command.UpdatedUsers.end())
        return;
    Json top = Json::array();
    // Makes eight rows with ratings 15 apart and the local player in the sixth. With a rating of
    // 1500 they run 1575, 1560, 1545, 1530, 1515, 1500, 1485, 1470.
    for (int i = 0; i < 8; ++i) {
        const bool own = i == 5;
        top.push_back(WriteJson(Json{{"id", own ? local->second.Id : "p" + std::to_string(i)},
                                     {"username", own ? local->second.Username() : "Player " + std::to_string(i + 1)},
                                     {"rating", local->second.Rating + 15 * (5 - i)}}));
    }
    // The first rank is 1, which puts the local player at rank 6. The Id passed along is the same
    // one that was written into that row.
    view.FillLadder(HallOfFameDTO(WriteJson(Json{{"top_first_rank", 1}, {"top", top}})), local->second.Id);
}

void AddPodiumViewScene(const char* name, const char* record, void (PodiumView::*show)()) {
    AddScene(name, [=](Canvas& canvas) {
        PodiumView& view = AlternativeScreens::BuildPodiumView(canvas);
        OnStart(canvas, [&view, record, show] {
            const GameCommand command = PodiumDemo::Record(record);
            view.SetInfo(command.Position, command);
            (view.*show)();
            // Just the Show variant gets a ladder. The free-room variant is left without one.
            if (show == &PodiumView::Show)
                FillLadder(view, command);
        });
    });
}

} // namespace

// The name is the last part of the resource path: "rating" reads Demo/Podium/rating. A missing
// record is logged and gives an empty command, with which the callers carry on.
GameCommand PodiumDemo::Record(std::string_view name) {
    const std::string path = "Demo/Podium/" + std::string(name);
    const std::optional<Json> json = Service<Resources>().LoadJson(path);
    if (!json)
        Log::Error("PodiumDemo: no record at " + path);
    return json ? GameCommand(JsonNode(*json)) : GameCommand();
}

// Several scenes share a record: "rating" also feeds the prepare, score list and podium view
// scenes, "promo-win" the clips scene and "free-room" both room scenes. A change to one of them
// shows in all of its scenes.
void PodiumDemo::Register() {
    AddScreenScene("podium prepare demo", "rating", PodiumScreens::Kind::Prepare);
    AddScreenScene("podium promo start demo", "promo-start", PodiumScreens::Kind::PromoStart);
    AddScreenScene("podium promo win demo", "promo-win", PodiumScreens::Kind::PromoWin);
    AddScreenScene("podium promo lose demo", "promo-lose", PodiumScreens::Kind::PromoLose);
    AddPodiumScene("podium rating demo", "rating", &PodiumTotal::Show);
    AddPodiumScene("podium deflation demo", "rating-deflation", &PodiumTotal::Show);
    AddPodiumScene("podium free room demo", "free-room", &PodiumTotal::ShowRooms);
    AddPodiumScene("podium single player demo", "single-player", &PodiumTotal::ShowSingleplayer);
    AddScene("podium score list demo", BuildOverScoreList);
    AddScene("podium promo clips demo", BuildPromoClips);
    AddPodiumViewScene("podium view demo", "rating", &PodiumView::Show);
    AddPodiumViewScene("podium view free room demo", "free-room", &PodiumView::ShowRooms);
}

} // namespace qv
