#pragma once

#include "core/records/UserItem.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

// What the table needs of a chat picker (phrases, smiles or gifts), which the chat provides.
class TableChatPanel : public platform::Component {
public:
    // Sets the picker up once; later calls do nothing. The smile picker needs neither argument.
    virtual void Init(int position, const std::vector<std::shared_ptr<UserItem>>& players) = 0;

    // Open and not minimized.
    virtual bool CoversTable() const { return false; }

    // Opens the picker; with a user id, that user is the preset receiver (a picker without receivers, as the smile
    // picker, opens as without one).
    virtual void Show() = 0;
    virtual void Show(const std::string& /*userId*/) { Show(); }
    // Closes at once, without animation.
    virtual void HideImmediately() = 0;
    // Shrinks the open picker out of the table's way, and brings it back.
    virtual void Minimize() = 0;
    virtual void Maximize() = 0;

    // The players' list changed, for instance their chat settings.
    virtual void UpdateUserList(int /*position*/, const std::vector<std::shared_ptr<UserItem>>& /*players*/) {}

    // The text of the product `codename` in the picker; empty when it has none.
    virtual std::string GetNameText(const std::string& /*codename*/) const { return {}; }
};

} // namespace qv
