#pragma once

#include "support/net/TestCertificate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qv::test {

// The server's end of a connection. Calls block; one that fails throws, which ends the script.
class Peer {
public:
    virtual ~Peer() = default;

    virtual std::string ReadUntil(const std::string& ending) = 0;
    virtual void Write(const std::string& bytes) = 0;

    // Reads nothing and answers nothing until the server is destroyed.
    virtual void Hang() = 0;

    // Answers the upgrade request and returns its target. The calls below need it.
    virtual std::string AcceptWebSocket() = 0;

    // The next message; none when the client has closed properly. Pings are answered meanwhile, and only then.
    virtual std::optional<std::string> ReadText() = 0;
    virtual void SendText(const std::string& text) = 0;
    virtual void CloseWebSocket(int code, const std::string& reason) = 0;
};

// Listens on a free port of 127.0.0.1, runs a script against its first connection on another thread, then closes it.
class ScriptedServer {
public:
    explicit ScriptedServer(std::function<void(Peer&)> script, const TestCertificate* certificate = nullptr);
    ~ScriptedServer();

    int Port() const;
    std::string Url(const std::string& scheme, const std::string& target = "/") const;

    // Once it is, what the script wrote to the test's variables may be read.
    bool IsDone() const;

    // The websocket pings answered so far.
    int Pings() const;

private:
    class Running;
    std::unique_ptr<Running> _running;
};

} // namespace qv::test
