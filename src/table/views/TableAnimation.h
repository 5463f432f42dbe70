#pragma once

#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"
#include "table/views/Anchor.h"

#include <map>
#include <string>
#include <vector>

namespace qv {

class Card;

// Clears a trick with a keyframed clip, "Cards Clean", built at run time and played on the object's `Animation`.
class TableAnimation : public platform::Component {
public:
    static constexpr const char* ClipName = "Cards Clean";

    platform::Ref<platform::Transform> cardsContainer;
    // Children of this object named "Bot", "Top", "Left" and "Right".
    platform::Ref<platform::Transform> cardBot, cardTop, cardLeft, cardRight;

    void Init();
    void RunAnimation(std::vector<platform::Ref<Card>> cards, Anchor grabAnchor);
    void Prepare();
    void SetDefaultState();
    void PlayAnimationClean(Anchor position);

    // Clip events.
    void PlaySound1();
    void StartOfMoving();
    void EndOfAnimation();

    const std::vector<platform::Ref<Card>>& GetCards() const { return *_cards; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    platform::Transient<std::map<Anchor, platform::Ref<platform::Transform>>> anchor_container;
    platform::Transient<std::vector<platform::Ref<Card>>> _cards;
    float _timeShift = 0.92f;
    std::string _putUnderAnchor = "none";
};

} // namespace qv
