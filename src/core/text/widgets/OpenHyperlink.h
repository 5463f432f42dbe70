#pragma once

#include "platform/input/Handlers.h"
#include "platform/ui/Text.h"

namespace qv {

// Opens the <link=...> of its object's text that is clicked: web and mail addresses only.
class OpenHyperlink : public platform::Component, public platform::PressHandler {
private:
    void Start() override;
    void OnPointerClick(const platform::PointerEvent& event) override;

    platform::Ref<platform::Text> _text;
};

} // namespace qv
