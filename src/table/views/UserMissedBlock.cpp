/*
 * Switches the block on the table's input and the animated cover together. SetOpened is the full
 * switch: it sets the blocking object's active state and then calls Show or Hide, which touch the
 * animator and, on opening, the menus and popups. IsBlocking reads the object's state, so calling
 * Show or Hide alone does not change its answer.
 */
#include "table/views/UserMissedBlock.h"

#include "core/popups/PopupController.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "table/Quorvane.h"
#include "table/views/HidePopups.h"

namespace qv {

using namespace platform;

void UserMissedBlock::Start() {
    if (!_set)
        SetOpened(false);
}

void UserMissedBlock::SetOpened(bool opened) {
    _set = true;
    if (GamePlayBlock)
        GamePlayBlock->SetActive(opened);
    if (opened)
        Show();
    else
        Hide();
}

bool UserMissedBlock::IsBlocking() const {
    return GamePlayBlock && GamePlayBlock->ActiveSelf();
}

void UserMissedBlock::Show() {
    if (HidePopups* overlays = HidePopups::Instance)
        overlays->HideImmediatelyWithBlurForUserMissed();
    if (PopupController* popups = PopupController::Instance)
        popups->HideImmediatelyAllPopups();
    // HideImmediately leaves this flag on and Hide does not reset it, so it is cleared at each
    // opening.
    SetAnimatorBool(HideImmediatelyParameter, false);
    SetAnimatorBool(IsOpenParameter, true);
}

void UserMissedBlock::Hide() {
    SetAnimatorBool(IsOpenParameter, false);
}

void UserMissedBlock::HideImmediately() {
    SetAnimatorBool(HideImmediatelyParameter, true);
}

void UserMissedBlock::OnClickRecover() {
    if (Quorvane* table = Quorvane::Instance)
        table->RecoverControl();
    else
        Log::Error("UserMissedBlock: no table to give the seat back");
}

void UserMissedBlock::SetAnimatorBool(const char* name, bool value) {
    if (Animator)
        Animator->SetBool(name, value);
}

} // namespace qv
