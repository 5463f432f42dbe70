#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qv::platform {

enum class TrackingConsent { NotDetermined, Restricted, Denied, Authorized };

struct AdvertisingId {
    std::string Id;
    bool TrackingEnabled = false;
    std::string Error;
};

// The tracking-consent prompt and the advertising identifier. Callbacks run on a later frame.
class AdTracking {
public:
    static std::unique_ptr<AdTracking> CreateDefault();
    virtual ~AdTracking() = default;

    virtual TrackingConsent Consent() const = 0;

    // Prompts only while the consent is not determined.
    virtual void RequestConsent(std::function<void(TrackingConsent)> callback) = 0;

    virtual void RequestAdvertisingId(std::function<void(const AdvertisingId&)> callback) = 0;
};

} // namespace qv::platform
