#pragma once

#include "accounts/services/SocialApi.h"
#include "core/managers/Manager.h"

#include <memory>

namespace qv {

// Holds the social network's API.
class SocialApiManager : public Manager {
public:
    SocialApiManager() : Manager("SocialApi Manager Init") {}

    // Made on first use.
    SocialApi& Api();

protected:
    void OnInit(const ManagerArgs& args) override;

private:
    std::unique_ptr<SocialApi> _api;
};

} // namespace qv
