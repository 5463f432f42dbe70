#include "app/Content.h"

#include "accounts/scenes/ServerUnavailableScene.h"
#include "app/RegisterManagers.h"
#include "app/StandInScenes.h"
#include "app/demo/PlatformDemo.h"
#include "app/demo/PopupsDemo.h"
#include "app/demo/WidgetsDemo.h"
#include "core/art/GameArt.h"
#include "core/audio/AudioContent.h"
#include "gameend/scorelist/ScoreListPanel.h"
#include "table/TableContent.h"
#include "table/scene/GamePlayScene.h"
#include "table/demo/TableDemo.h"
#include "gameend/demo/ScoreListDemo.h"

namespace qv {

void RegisterContent() {
    RegisterManagers();
    RegisterAudioContent();
    GameArt::Register();
    RegisterTableContent();
    StandInScenes::RegisterFirst();
    GamePlayScene::Register([](platform::Canvas& canvas) -> TableScoreList* { return &ScoreListPanel::Build(canvas); });
    StandInScenes::RegisterMainMenu();
    ServerUnavailableScene::Register();
    PlatformDemo::Register();
    PopupsDemo::Register();
    WidgetsDemo::Register();
    TableDemo::Register();
    ScoreListDemo::Register();
}

const char* FirstScene() {
    return PlatformDemo::SceneName;
}

} // namespace qv
