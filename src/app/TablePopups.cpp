/*
 * Adds a canvas with its own popup controller to the table's scene, then lets the menu, store,
 * profile and friends builders fill it. Two steps tie the popups to objects found in the scene,
 * the photo viewer and the table's overlay coordinator, so these must be built before the call;
 * where one is not found, its step is left out.
 */
#include "app/TablePopups.h"

#include "core/gallery/UserPhotoViewer.h"
#include "menu/scene/MenuPopups.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Builders.h"
#include "social/friends/FriendsBuilders.h"
#include "social/scene/ProfileBuilders.h"
#include "store/scene/StoreBuilders.h"
#include "store/view/StoreScreen.h"
#include "table/Quorvane.h"
#include "table/scene/GamePlayScene.h"
#include "table/views/HidePopups.h"

namespace qv {

using namespace platform;
using namespace platform::ui;

void InstallTablePopups(Quorvane& table) {
    Canvas& canvas = AddCanvas("Popups Canvas", GamePlayScene::PopupsSortingOrder);
    PopupController& popups = MenuPopups::BuildForTable(canvas);
    StoreBuilders::AddNoGemsPopup(popups);
    OtherUserProfile& profile = ProfileBuilders::AddProfilePopup(popups, true);
    if (GameObject* viewer = GameObject::FindInScene("Photo Viewer Canvas/Photo"); viewer && profile.UserProfileView)
        profile.UserProfileView->PhotoViewer = viewer->GetComponent<UserPhotoViewer>();
    ProfileBuilders::AddGiftPopup(popups);
    FriendsBuilders::AddGiftsSettingsPopup(popups);

    GameObject* overlays = table.GetGameObject().Find("HidePopups");
    const HidePopups* coordinator = overlays ? overlays->GetComponent<HidePopups>() : nullptr;
    // The store goes into the in-game menu's content, reached by links that may each be null. If
    // one is, the table gets no store screen.
    if (coordinator && coordinator->MenuAnimator && coordinator->MenuAnimator->ContentStore)
        StoreScreen::AddToTable(popups, *coordinator->MenuAnimator->ContentStore, *canvas.GetRectTransform());
}

} // namespace qv
