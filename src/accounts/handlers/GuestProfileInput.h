#pragma once

#include "core/images/SpriteNormalizer.h"
#include "platform/base/Bytes.h"
#include "platform/ui/controls/InputField.h"

#include <functional>
#include <string>
#include <string_view>

// What the forms of a new guest profile share: the guest's default name, the name field and the picked picture.
namespace qv::GuestProfileInput {

// The localised text of "Popup/AuthGuest/Guest".
std::string GuestName();

bool IsBlank(std::string_view text);

// Passes the field's text through the nickname rule and writes the result back when it differs.
void ApplyNameRule(platform::InputField* field);

// Opens the image picker. A picked picture shows in `avatar`, and `keep` gets its JPEG (quality 75), unless `owner`
// has gone by then.
void PickAvatar(const platform::Component& owner, platform::Ref<SpriteNormalizer> avatar,
                std::function<void(platform::Bytes)> keep);

} // namespace qv::GuestProfileInput
