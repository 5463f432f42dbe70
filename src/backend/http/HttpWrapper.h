#pragma once

#include "core/managers/Manager.h"
#include "core/services/ServerApi.h"

namespace qv {

// The back end's HTTP API. So far it has only the calls that the core makes.
class HttpWrapper : public Manager, public ServerApi {
public:
    HttpWrapper() : Manager("HttpClient Manager Init") {}

    void GetVersion(VersionCallback callback) override;
    void ReportAvatar(const std::string& userId, const std::string& otherUserId, const std::string& platform,
                      ResultCallback callback) override;

private:
    void OnInit(const ManagerArgs& args) override;

    std::string _clientVersion;
};

} // namespace qv
