#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace qv {

class ChooseCountry;

// One flag of the country list.
class ChooseCountyItem : public platform::Component {
public:
    platform::Ref<qv::ChooseCountry> ChooseCountry;
    std::string CountryCode;

    void SetCountry();
};

} // namespace qv
