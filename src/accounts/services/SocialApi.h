#pragma once

namespace qv {

// A social network's API. This build starts none.
class SocialApi {
public:
    virtual ~SocialApi() = default;
    virtual void Init() {}
};

} // namespace qv
