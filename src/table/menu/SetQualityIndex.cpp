/*
 * Two buttons switch the quality level: On sets 1, Off sets FullQuality, and a press leaves only
 * the other button open.
 */
#include "table/menu/SetQualityIndex.h"

#include "core/device/QualityManager.h"
#include "core/managers/Managers.h"

namespace qv {

void SetQualityIndex::OnEnable() {
    // At FullQuality only the on button is open, below it only the off button; a level above it
    // would close both.
    const int quality = Managers::Instance()->Quality()->GetQuality();
    if (OnButton)
        OnButton->SetInteractable(quality == QualityManager::FullQuality);
    if (OffButton)
        OffButton->SetInteractable(quality < QualityManager::FullQuality);
}

void SetQualityIndex::SetButtons(bool onInteractable) {
    if (OnButton)
        OnButton->SetInteractable(onInteractable);
    if (OffButton)
        OffButton->SetInteractable(!onInteractable);
}

void SetQualityIndex::On() {
    SetButtons(false);
    Managers::Instance()->Quality()->SetQuality(1);
}

void SetQualityIndex::Off() {
    SetButtons(true);
    Managers::Instance()->Quality()->SetQuality(QualityManager::FullQuality);
}

} // namespace qv
