#include "app/Content.h"

#include "accounts/scenes/AuthorizationScene.h"
#include "accounts/scenes/MainMenuScene.h"
#include "accounts/scenes/ServerUnavailableScene.h"
#include "accounts/scenes/StartScene.h"
#include "app/RegisterManagers.h"
#include "app/demo/PacksDemo.h"
#include "app/demo/PlatformDemo.h"
#include "app/demo/PopupsDemo.h"
#include "app/demo/SignInDemo.h"
#include "app/demo/WidgetsDemo.h"
#include "core/art/GameArt.h"
#include "core/audio/AudioContent.h"
#include "gameend/demo/ScoreListDemo.h"
#include "table/TableContent.h"
#include "table/demo/TableDemo.h"

namespace qv {

void RegisterContent() {
    RegisterManagers();
    RegisterAudioContent();
    GameArt::Register();
    StartScene::Register();
    AuthorizationScene::Register();
    ServerUnavailableScene::Register();
    MainMenuScene::Register();
    RegisterTableContent();
    PlatformDemo::Register();
    PopupsDemo::Register();
    WidgetsDemo::Register();
    TableDemo::Register();
    ScoreListDemo::Register();
    PacksDemo::Register();
    SignInDemo::Register();
}

const char* FirstScene() {
    return StartScene::Name.data();
}

} // namespace qv
