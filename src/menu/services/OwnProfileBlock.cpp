/*
 * Tests each slot before calling it, because an empty std::function throws when called; an empty
 * slot leaves just a log line.
 */
#include "menu/services/OwnProfileBlock.h"

#include "core/debug/QDebug.h"

namespace qv {

void OwnProfileBlock::RequestUpdate() {
    if (UpdateProfile)
        UpdateProfile();
    else
        QDebug::Log("OwnProfileBlock UpdateProfile: no block");
}

void OwnProfileBlock::RequestUpdateFromCache() {
    if (UpdateProfileFromCache)
        UpdateProfileFromCache();
    else
        QDebug::Log("OwnProfileBlock UpdateProfileFromCache: no block");
}

} // namespace qv
