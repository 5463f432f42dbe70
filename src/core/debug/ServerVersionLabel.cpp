/*
 * Requests the server's version and shows the answer. A missing version schedules another request
 * after a delay, and a received one ends the repetition.
 */
#include "core/debug/ServerVersionLabel.h"

#include "core/managers/Managers.h"
#include "core/services/ServerApi.h"

namespace qv {

namespace {

constexpr float RetrySeconds = 2;

} // namespace

void ServerVersionLabel::DeclareMethods(platform::MethodTable& methods) const {
    methods.Add("UpdateVersion", &ServerVersionLabel::UpdateVersion);
}

void ServerVersionLabel::UpdateVersion() {
    // The label may be gone when the answer comes; the reference shows this, where a plain `this`
    // would dangle.
    Managers::Instance()->Http<ServerApi>()->GetVersion([self = platform::Ref(this)](const auto&, const auto& version) {
        if (self)
            self->Show(version);
    });
}

void ServerVersionLabel::Show(const std::optional<ServerVersion>& version) {
    Label->SetText(version ? version->Version : "null");
    if (!version)
        Invoke("UpdateVersion", RetrySeconds);
}

} // namespace qv
