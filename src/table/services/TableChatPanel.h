#pragma once

#include "core/records/UserItem.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace qv {

// What the table needs of a chat picker (phrases, smiles or gifts), which the chat provides.
class TableChatPanel : public platform::Component {
public:
    // Sets the picker up once; later calls do nothing. The smile picker needs neither argument.
    virtual void Init(int position, const std::vector<std::shared_ptr<UserItem>>& players) = 0;

    // Open and not minimized.
    virtual bool CoversTable() const { return false; }
};

} // namespace qv
