/*
 * Keeps one link and at most one operation. Connect and Read only store the operation; Poll moves
 * the link on, lets TakeResult decide whether the operation has ended, and passes the outcome to
 * its callback.
 */
#include "platform/net/TcpClient.h"

namespace qv::platform {

void TcpClient::Connect(const std::string& host, int port, double timeout, Callback callback) {
    _link = Service<SocketBackend>().OpenTcp(host, port);
    _operation = {std::nullopt, timeout, std::move(callback)};
}

bool TcpClient::Write(std::string bytes) {
    if (!_link || !_link->Connected)
        return false;
    _link->Write(std::move(bytes));
    return true;
}

void TcpClient::Read(std::size_t maxBytes, std::optional<double> timeout, Callback callback) {
    _operation = {maxBytes, timeout, std::move(callback)};
}

void TcpClient::Close() {
    _operation.reset();
    _link.reset();
}

void TcpClient::Poll() {
    if (_link)
        _link->Poll();
    const auto result = _operation ? TakeResult(*_operation) : std::nullopt;
    if (!result)
        return;
    // A read that fails or times out keeps the link, so a later read can still take bytes that
    // come late.
    if (!_operation->ReadBytes && result->Status != TcpStatus::Ok)
        _link.reset();
    // The operation is cleared before the callback runs; clearing it afterwards would wipe a read
    // that the callback has just begun.
    const Callback done = std::move(_operation->Done);
    _operation.reset();
    done(*result);
}

std::optional<TcpResult> TcpClient::TakeResult(Operation& operation) {
    if (!_link)
        return TcpResult{.Status = TcpStatus::Failed, .Error = "not connected"};
    if (!operation.ReadBytes && _link->Connected)
        return TcpResult{};
    // Bytes that came in go before any error or time-out. With 10 waiting and a `ReadBytes` of 4,
    // this read gets 4 and the next one finds 6.
    if (operation.ReadBytes && (!_link->Received.empty() || _link->Ended)) {
        TcpResult result{.Data = _link->Received.substr(0, *operation.ReadBytes)};
        _link->Received.erase(0, result.Data.size());
        return result;
    }
    if (!_link->Error.empty())
        return TcpResult{.Status = TcpStatus::Failed, .Error = _link->Error};
    if (operation.Timeout && operation.Timer.HasReached(*operation.Timeout))
        return TcpResult{.Status = TcpStatus::TimedOut, .Error = "timed out"};
    return std::nullopt;
}

} // namespace qv::platform
