#pragma once

#include "gameend/scoretable/FloatView.h"
#include "gameend/scoretable/ScoreListView.h"
#include "platform/ui/builders/Controls.h"

namespace qv {

// Builds the table-style score list screen, closed until it is shown.
struct ScoreListScreen {
    static ScoreListView& Build(platform::ui::Parent parent, platform::Camera* camera);

    // A digit-picture number with its pictures.
    static FloatView& AddFloatView(platform::ui::Parent parent, std::string name, const platform::ui::Place& place,
                                   SpriteArraysDictionary& sprites);

    // The digit pictures in two variants, dark and gold.
    static SpriteArraysDictionary& AddDigitSprites(platform::ui::Parent parent);
};

} // namespace qv
