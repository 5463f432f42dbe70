#pragma once

namespace qv {

// Development scene: the content packs' download, then every sprite of the smiles and gift packs in a grid.
struct PacksDemo {
    static constexpr const char* SceneName = "content packs demo";

    static void Register();
};

} // namespace qv
