#pragma once

namespace qv {

// Development scenes of the profiles: the own-profile block, the profile popup, achievements, cups and gifts. The
// gift scenes wait for the gift packs of a back end.
struct ProfilesDemo {
    static void Register();
};

} // namespace qv
