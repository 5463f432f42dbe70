/*
 * Serves the single call that sets a user's avatar frame, and reads the stored choice back for the
 * profile. Handle matches the method and path, demands a user and passes the skin id on;
 * SetAvatarFrame checks it against the catalogue and the user's skins before storing it as the
 * user value "avatar_frame", which AvatarFrameOf reads.
 */
#include "server/SkinsApi.h"

#include <algorithm>

namespace qv::server {

using namespace platform;

namespace {

constexpr const char* NoFrame = "-1";
constexpr int FrameType = 3;

// A missing field reads as empty, which SetAvatarFrame then looks up like another id.
std::string Value(const Api::Values& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &Api::Values::value_type::first);
    return found == values.end() ? "" : found->second;
}

} // namespace

std::string SkinsApi::AvatarFrameOf(Store& store, const std::string& userId) {
    return store.UserValue(userId, "avatar_frame").value_or(NoFrame);
}

std::optional<HttpAnswer> SkinsApi::Handle(const HttpCall& call, const std::optional<User>& user,
                                           const Api::Values& values) {
    if (call.Method != "POST" || call.Path != "/api/skins/set_avatar_frame")
        return std::nullopt;
    if (!user)
        return Api::Error(401, "unauthorized", 0, "the token is not valid");
    return SetAvatarFrame(*user, Value(values, "skin_id"));
}

HttpAnswer SkinsApi::SetAvatarFrame(const User& user, const std::string& skinId) {
    if (skinId != NoFrame) {
        const Json catalogue = _skins.Catalogue();
        const auto& skins = catalogue["skins"];
        // The type must match too: an owned skin of another type is no frame.
        const auto frame = std::ranges::find_if(skins, [&](const Json& skin) {
            return skin.value("id", "") == skinId && skin.value("type", -1) == FrameType;
        });
        if (frame == skins.end())
            return Api::Error(422, "invalid_params", 0, "no such avatar frame");
        const Json owned = _skins.Owned(user.Id);
        const bool mine =
            std::ranges::any_of(owned, [&](const Json& skin) { return skin.value("skin_id", "") == skinId; });
        // Ownership is waived for a frame that the catalogue marks as default.
        if (!mine && !frame->value("default", false))
            return Api::Error(422, "invalid_params", 0, "the frame is not the user's");
    }
    _store.SetUserValue(user.Id, "avatar_frame", skinId);
    return {200, WriteJson(Json{{"data", {{"user_id", user.Id}, {"avatar_frame_id", skinId}}}})};
}

} // namespace qv::server
