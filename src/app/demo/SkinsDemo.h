#pragma once

namespace qv {

// Development scenes of the skins popup on the menu of a signed-in user: each page, and the frame preview.
struct SkinsDemo {
    static void Register();
};

} // namespace qv
