#pragma once

#include "platform/data/Json.h"

#include <map>
#include <optional>
#include <string>

namespace qv::server {

// The demo's content packs: two of smiles and one of virtual gifts, with stand-in pictures drawn once. The same
// pictures every run, so that a client's kept bundles stay good.
class DemoPacks {
public:
    DemoPacks();

    // The answer of the pack list. Each bundle's address is "/dlc/" + its codename + ".bundle", relative to the back
    // end, so that it is the same whatever the port and a client's kept bundles stay good.
    platform::Json List() const;

    // The ustar bundle of a pack, or none.
    const std::string* Bundle(std::string_view codename) const;

    static constexpr std::string_view BundlePrefix = "/dlc/";
    static constexpr std::string_view BundleSuffix = ".bundle";

private:
    struct Pack {
        std::string Id;
        std::string Codename;
        std::string Type;
        int Priority;
        std::string Bundle;
    };
    std::vector<Pack> _packs;
};

} // namespace qv::server
