#pragma once

#include "core/records/UserItem.h"
#include "engine/score/ScoreList.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace qv {

// What the table needs of the in-game score list, which the game-end screens provide.
class TableScoreList : public platform::Component {
public:
    // Hides the list at once.
    virtual void SetDefaultState() = 0;
    virtual void HideImmediately() { SetDefaultState(); }

    // Opens the list over the table: the table's score button.
    virtual void Show() = 0;

    // Keeps the three and rebuilds the list.
    virtual void UpdateList(const std::vector<std::shared_ptr<UserItem>>& players, qv::ScoreList scoreList,
                            int gameLeader) = 0;
    // Rebuilds the list in the stored style: the settings' score-list row.
    virtual void Reload() {}
};

} // namespace qv
