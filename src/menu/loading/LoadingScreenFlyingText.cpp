/*
 * Shows and hides the flying phrase of a loading screen and swaps its text, through methods
 * registered by name so that animation clips can call them.
 */
#include "menu/loading/LoadingScreenFlyingText.h"

#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "platform/text/Localization.h"

namespace qv {

using namespace platform;

void LoadingScreenFlyingText::DeclareMethods(MethodTable& methods) const {
    Component::DeclareMethods(methods);
    methods.Add("Run", &LoadingScreenFlyingText::Run);
    methods.Add("Stop", &LoadingScreenFlyingText::Stop);
    methods.Add("ChangeText", &LoadingScreenFlyingText::ChangeText);
}

void LoadingScreenFlyingText::Run() {
    // The label is switched on before the clip starts, and `Stop` undoes both in reverse.
    if (Label)
        Label->GetGameObject().SetActive(true);
    if (Animation)
        Animation->Play(FlightClip);
}

void LoadingScreenFlyingText::Stop() {
    if (Animation)
        Animation->Stop();
    if (Label)
        Label->GetGameObject().SetActive(false);
}

void LoadingScreenFlyingText::ChangeText() {
    // The keys are numbered from 1, so six phrases give the range 1 to 7, with the end one past
    // the last. Draws are independent, so a phrase can repeat.
    if (Label)
        Label->SetText(
            Translate("HintsAndPhrases/LoadingScreen/FlyPhrase_" + std::to_string(Random::Range(1, PhrasesCount + 1))));
}

} // namespace qv
