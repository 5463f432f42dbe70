/*
 * Polls the live connections once per frame in the Poll phase, then keeps polling retired links
 * until they finish or run out of time.
 */
#include "platform/net/Connection.h"

namespace qv::platform {

namespace {

constexpr double GoodbyeSeconds = 2;

} // namespace

Connection::Connection() {
    Service<Connections>()._live.push_back(this);
}

void Connections::Retire(std::shared_ptr<WebSocketLink> link) {
    link->Close();
    if (!link->IsFinished())
        _retired.push_back({std::move(link)});
}

void Connections::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Poll)
        return;
    std::erase_if(_live, [](const Ref<Connection>& connection) { return !connection; });
    // Indices stay usable when a callback opens a connection and the constructor's push_back
    // reallocates the vector; nothing is erased until the next frame.
    for (std::size_t i = 0, count = _live.size(); i < count; ++i) // What a callback opens waits for the next frame.
        if (Connection* connection = _live[i])
            connection->Poll();
    std::erase_if(_retired, [](Retired& retired) {
        retired.Link->Poll();
        return retired.Link->IsFinished() || retired.Timer.HasReached(GoodbyeSeconds);
    });
}

} // namespace qv::platform
