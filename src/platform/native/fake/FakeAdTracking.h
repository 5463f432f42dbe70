/*
 * Plays a device's tracking prompt and advertising id from scripted replies. The first answer is
 * remembered in `_consent`, and later requests get it without a new prompt.
 */
#pragma once

#include "platform/native/AdTracking.h"
#include "platform/native/fake/ScriptedReply.h"

namespace qv::platform {

// Unless scripted, a device that does not track.
class FakeAdTracking : public AdTracking {
public:
    using Interface = AdTracking;

    CallList Calls;
    ScriptedReply<TrackingConsent> Prompt{TrackingConsent::Denied};
    ScriptedReply<AdvertisingId> Identifier{AdvertisingId{}};

    TrackingConsent Consent() const override { return _consent; }

    void RequestConsent(std::function<void(TrackingConsent)> callback) override {
        Calls.push_back("RequestConsent");
        // Requests made while the prompt is still open do not share its answer: each one waits for
        // a reply of its own.
        if (_consent != TrackingConsent::NotDetermined)
            Engine::Current().Post([this, callback] { callback(_consent); });
        else
            Prompt.Await([this, callback](TrackingConsent answer) { callback(_consent = answer); });
    }

    void RequestAdvertisingId(std::function<void(const AdvertisingId&)> callback) override {
        Calls.push_back("RequestAdvertisingId");
        Identifier.Await(std::move(callback));
    }

private:
    // Stored before the callback runs, so Consent() already agrees with the answer it is given.
    TrackingConsent _consent = TrackingConsent::NotDetermined;
};

} // namespace qv::platform
