/*
 * Keeps a badge in step with the friends manager's event count. While enabled it listens for count
 * changes, and each change reads the count again and redraws. Enabling also redraws at once,
 * because changes made while it was disabled were not heard.
 */
#include "social/friends/FriendsEventsMarker.h"

#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "social/FriendsManager.h"

namespace qv {

void FriendsEventsMarker::OnEnable() {
    if (FriendsManager* friends = Managers::Instance()->GetFriendsManager()) {
        // Unsubscribing first leaves a single subscription even if enabling runs twice.
        friends->OnEventsCountChanged.Unsubscribe(this);
        friends->OnEventsCountChanged.Subscribe(this, &FriendsEventsMarker::UpdateMarkerValue);
    }
    UpdateMarkerValue();
}

void FriendsEventsMarker::OnDisable() {
    if (Managers* managers = Managers::Existing())
        if (FriendsManager* friends = managers->GetFriendsManager())
            friends->OnEventsCountChanged.Unsubscribe(this);
}

void FriendsEventsMarker::UpdateMarkerValue() {
    QDebug::Log("UpdateMarkerValue");
    FriendsManager* friends = Managers::Instance()->GetFriendsManager();
    if (!FriendsFeatureOn() || !friends) {
        if (Container)
            Container->SetActive(false);
        return;
    }
    const int count = friends->GetEventsCount();
    QDebug::Log("UpdateMarkerValue count: " + std::to_string(count));
    if (Container)
        Container->SetActive(count > 0);
    // At 0 the label keeps its old text, since the container is switched off.
    if (count > 0 && CountLabel)
        CountLabel->SetText(std::to_string(count));
}

} // namespace qv
