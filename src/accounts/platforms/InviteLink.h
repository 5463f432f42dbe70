#pragma once

#include "backend/records/AuthParams.h"

namespace qv {

// Hands a pending friend invitation over to a sign-up; it is gone afterwards, whatever the sign-up's outcome.
void AttachInvitation(AuthParams& authParams);

} // namespace qv
