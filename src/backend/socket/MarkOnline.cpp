/*
 * Shows the socket's state as a label in debug mode. Build makes the canvas and its component,
 * Awake decides whether this one stays and subscribes it, the socket's events flip one flag, and
 * Update copies that flag to the text.
 */
#include "backend/socket/MarkOnline.h"

#include "backend/socket/WsWrapper.h"
#include "core/managers/Managers.h"
#include "platform/scene/SceneGraph.h"
#include "platform/ui/Builders.h"

namespace qv {

using namespace platform;

namespace {

constexpr int AboveEverything = 32000;

} // namespace

MarkOnline& MarkOnline::Build() {
    const BuildScope building;
    Canvas& canvas = ui::AddCanvas("Mark Online", AboveEverything, {}); // A unit is a pixel.
    canvas.ReferenceSize.reset();
    auto& mark = canvas.GetGameObject().AddComponent<MarkOnline>();
    const ui::Place place{Align::TopRight, Align::TopRight, Align::TopLeft, {-80, 0}, {100, 20}};
    mark.Label = ui::AddLabel(canvas, "Label", place, {}, {.Size = 14, .Alignment = Align::TopLeft});
    mark.Label->Wrap = false;
    return mark;
}

void MarkOnline::Awake() {
    Managers* registry = Managers::Existing();
    const GameSettings* settings = registry ? registry->Settings() : nullptr;
    // Without settings the object stays but is idle: it does not become the instance, so Update
    // returns at once.
    if (!settings)
        return;
    if (!settings->DebugMode || (instance && instance != this)) {
        GetGameObject().Destroy();
        return;
    }
    instance = this;
    GetGameObject().KeepAcrossScenes();
    if (auto* socket = registry->WS()) {
        socket->ConnectionOpened.Subscribe(this, &MarkOnline::SetOnline);
        socket->ConnectionClosed.Subscribe(this, &MarkOnline::SetOffline);
        socket->ConnectionBroken.Subscribe(this, &MarkOnline::SetOffline);
        // Remembers that there is something to undo; a label destroyed above has not subscribed
        // and skips the work in OnDestroy.
        _subscribed = true;
    }
}

void MarkOnline::Update() {
    if (instance != this || !Label)
        return;
    const char* text = _isOnline ? "Online" : "Offline";
    // Update runs every frame, so the text is set only when it changes.
    if (Label->GetText() != text)
        Label->SetText(text);
}

void MarkOnline::OnDestroy() {
    if (!_subscribed)
        return;
    if (Managers* registry = Managers::Existing())
        if (auto* socket = registry->WS()) {
            socket->ConnectionOpened.Unsubscribe(this);
            socket->ConnectionClosed.Unsubscribe(this);
            socket->ConnectionBroken.Unsubscribe(this);
        }
}

} // namespace qv
