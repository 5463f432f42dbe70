#pragma once

#include "backend/records/NotificationData.h"
#include "platform/base/Object.h"
#include "platform/scene/Component.h"

#include <functional>

namespace qv {

class NotificationItemAnimation;
class SpriteNormalizer;

namespace platform {
class Text;
}

// One toast of the notifications panel: it shows its record, closes itself after `TTL` seconds, and its buttons act
// once.
class NotificationItem : public platform::Component {
public:
    using Handler = std::function<void(const NotificationData&)>;

    float TTL = 10;

    platform::Ref<SpriteNormalizer> Avatar;
    platform::Ref<platform::Text> UsernameText;
    platform::Ref<NotificationItemAnimation> NotificationAnimation;

    // One handler; empty here.
    virtual void Set(const NotificationData&, Handler) {}
    // A join and a decline handler; empty here.
    virtual void Set(const NotificationData&, Handler, Handler) {}

    virtual void OnClickAccept() = 0;
    virtual void Kill() = 0;

    const NotificationData& Record() const { return _data; }
    bool ButtonPushed() const { return _buttonPushed; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void Show(const NotificationData& data);
    void UpdateData();

    NotificationData _data;
    bool _buttonPushed = false;
};

// The invitation to a free room, with join and decline.
class InviteToGameNotificationItem : public NotificationItem {
public:
    using NotificationItem::Set;
    void Set(const NotificationData& data, Handler join, Handler decline) override;
    void OnClickAccept() override;
    void OnClickDecline();
    void Kill() override;

private:
    Handler _join;
    Handler _decline;
};

// A valuable gift, an accepted invitation or an invitation reward: one button.
class ValuableGiftReceivedNotificationItem : public NotificationItem {
public:
    void Set(const NotificationData& data, Handler handler) override;
    // The decline handler is not used.
    void Set(const NotificationData& data, Handler handler, Handler decline) override;
    void OnClickAccept() override;
    void Kill() override;

private:
    Handler _handler;
};

} // namespace qv
