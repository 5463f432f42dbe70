#pragma once

#include "server/Api.h"
#include "server/StoreApi.h"

#include <optional>

namespace qv::server {

// The choice of the avatar frame: only one that the user owns, a free one, or none ("-1").
class SkinsApi {
public:
    SkinsApi(Store& store, StoreApi& skins) : _store(store), _skins(skins) {}

    // None when the call is not this one. `user` is the bearer's.
    std::optional<HttpAnswer> Handle(const HttpCall& call, const std::optional<User>& user, const Api::Values& values);

    // The profile's "avatar_frame_id".
    static std::string AvatarFrameOf(Store& store, const std::string& userId);

private:
    HttpAnswer SetAvatarFrame(const User& user, const std::string& skinId);

    Store& _store;
    StoreApi& _skins;
};

} // namespace qv::server
