#pragma once

#include "gameend/scorelist/ScoreListControl.h"
#include "platform/ui/builders/Controls.h"

namespace qv {

// Builds the score list panel: its three style views, their header toggles and its motions. Hidden below the
// screen until it is shown.
struct ScoreListPanel {
    static constexpr const char* TemplateName = "score list";
    static constexpr platform::Vector2 Size{900, 720};

    static ScoreListControl& Build(platform::ui::Parent parent);

    // Registers the panel as a template.
    static void Register();
};

} // namespace qv
