#pragma once

#include "platform/net/Connection.h"

#include <functional>
#include <optional>
#include <string>

namespace qv::platform {

enum class TcpStatus { Ok, TimedOut, Failed };

struct TcpResult {
    TcpStatus Status = TcpStatus::Ok;
    std::string Data; // Of a read. Empty with the status Ok: the peer has closed the connection.
    std::string Error;
};

// One plain connection, closed when the client is destroyed. One connect or read runs at a time and a new one takes
// its place; the callback runs on a later frame. Time-outs are in seconds.
class TcpClient final : public Connection {
public:
    using Callback = std::function<void(const TcpResult&)>;

    // An attempt that fails or times out is dropped.
    void Connect(const std::string& host, int port, double timeout, Callback callback);

    // False unless connected. A failure on the way shows in the next read.
    bool Write(std::string bytes);

    // Ends as soon as there is anything to read. Without a time-out it may wait for ever.
    void Read(std::size_t maxBytes, std::optional<double> timeout, Callback callback);

    // No callback follows.
    void Close();

private:
    struct Operation {
        std::optional<std::size_t> ReadBytes; // None for a connect.
        std::optional<double> Timeout;
        Callback Done;
        NetworkTimer Timer;
    };

    void Poll() override;
    std::optional<TcpResult> TakeResult(Operation& operation);

    std::shared_ptr<TcpLink> _link;
    std::optional<Operation> _operation;
};

} // namespace qv::platform
