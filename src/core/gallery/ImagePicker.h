#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Picks a picture from the device's gallery. Only its start-up is built so far.
class ImagePicker : public Manager {
public:
    ImagePicker() : Manager("ImagePicker Manager Init") {}
};

} // namespace qv
