/*
 * Declares the view that shows online counters and rating-game choices. Start opens it at once for
 * a signed-in user; otherwise it waits for a call to OnOpened, which starts both requests.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"

namespace qv {

// A forward declaration is enough here because the header only holds a Ref; the source file
// includes the full type.
class RecoverGameButton;

// Fills the select-game screen's counters and offers either the two rating-game buttons or the resume button.
class SelectGameView : public platform::Component {
public:
    platform::Ref<platform::Text> RatingGamesOnline;
    platform::Ref<platform::Text> RoomsOnline;
    platform::Ref<platform::Text> RatingChipsBet;
    platform::Ref<platform::Text> RatingShortChipsBet;
    platform::Ref<platform::Text> RatingValue;
    platform::Ref<platform::Text> RatingShortValue;
    platform::Ref<RecoverGameButton> RatingGameRecover;
    platform::Ref<platform::Button> ShortGame;
    platform::Ref<platform::Button> RegularGame;

    void OnOpened();
    void UpdateCurrentGames();
    void UpdateCurrentOnline();

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Start() override;

private:
    static bool SignedIn();
    void SetRatingButtons(bool interactable);
};

} // namespace qv
