#pragma once

#include "core/records/UserItem.h"
#include "gameend/chat/ChatRadioItem.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "table/views/Anchor.h"

#include <memory>
#include <optional>
#include <vector>

namespace qv {

// The receiver strip of a chat picker: all players, or one of the others who accepts the kind of message.
class ChatDestinations : public platform::Component {
public:
    enum ChatType { Phrases = 1, Smiles = 2, Gifts = 3 };

    static constexpr float TotalDuration = 0.4f;
    static constexpr float HiddenPos = -80;

    platform::Ref<platform::ToggleGroup> ToggleGroup;
    platform::Ref<platform::Toggle> FirstToggle, SecondToggle;
    // By the anchor of a seat: 0 all players, then left, top, right.
    std::vector<platform::Ref<ChatRadioItem>> RadioItems;
    platform::Ref<platform::Animator> Animator;
    platform::Ref<platform::RectTransform> Mover;
    platform::Ref<platform::Button> SendButton;

    // `normalSize` selects all players; otherwise the first other player who accepts, if any. The walk stops at a
    // record without chat settings and passes over a player who has no seat. A gift cannot go to all players.
    void Init(int currentPlayerPosition, const std::vector<std::shared_ptr<UserItem>>& userList, bool normalSize,
              int chatType);
    void SetReceiver(int receiver);
    // 0 when no toggle is on.
    int GetReceiverPosition() const;
    void ChangeState(bool normalSize, bool hidden);
    // Slides the strip out or in, the rest of the way when a slide is under way.
    void Hide();
    void Show();

protected:
    // Where the table shows the player at a game position; none when it has no seat for it.
    virtual std::optional<Anchor> AnchorOf(int position) const;

private:
    void Slide(float to, float duration);

    platform::Sequence _sequence;
};

} // namespace qv
