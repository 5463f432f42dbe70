/*
 * Plays the server's end of one TCP, TLS or websocket connection from a script that runs on its
 * own thread with blocking calls. The constructor starts that thread, which accepts a client, does
 * the TLS handshake if there is a certificate, and hands the script the connection. The destructor
 * wakes whatever call the thread is blocked in and joins it. A mutex guards the exchange and
 * closing of the socket against that shutdown, and a latch says that the end has come.
 */
#include "support/net/ScriptedServer.h"

#include <utility> // Boost 1.74 uses std::exchange without including it.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_prefix.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <atomic>
#include <latch>
#include <mutex>
#include <thread>

namespace qv::test {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

// A blocking stream, plain or TLS, so that Beast is compiled for one type only.
struct Wire {
    using executor_type = tcp::socket::executor_type;

    tcp::socket Socket;
    // Refers to Socket above, so a Wire must stay where it is once this is set; assigning a new
    // connection to Socket keeps the reference good.
    std::optional<asio::ssl::stream<tcp::socket&>> Tls;

    executor_type get_executor() { return Socket.get_executor(); }

    // Fills only the first buffer of the sequence, as a read may return less than was asked. With
    // no error argument a failure throws; with one it is stored there.
    std::size_t read_some(const auto& buffers, auto&... error) {
        const asio::mutable_buffer first = beast::buffers_front(buffers);
        return Tls ? Tls->read_some(first, error...) : Socket.read_some(first, error...);
    }

    // Joins the buffers so that a frame's header and payload go out in one write. The local copy
    // is enough because the call blocks until the bytes are taken.
    std::size_t write_some(const auto& buffers, auto&... error) {
        std::string joined(asio::buffer_size(buffers), 0);
        const asio::mutable_buffer all = asio::buffer(joined);
        asio::buffer_copy(all, buffers);
        return Tls ? Tls->write_some(all, error...) : Socket.write_some(all, error...);
    }

    // Beast finds this by argument type when a websocket ends. It has nothing to do, as Run()
    // closes the socket.
    friend void teardown(beast::role_type, Wire&, error_code& error) { error = {}; }
};

} // namespace

class ScriptedServer::Running final : public Peer {
public:
    Running(std::function<void(Peer&)> script, const TestCertificate* certificate) {
        // The certificate must be in the context before the TLS stream is made, since the stream
        // takes its settings from the context at that moment.
        if (certificate && certificate->Serve(_tls.native_handle()))
            _wire.Tls.emplace(_wire.Socket, _tls);
        _thread = std::thread([this, script] { Run(script); });
    }

    ~Running() override {
        {
            // With the lock held, Accept() has either stored its socket already, which is then
            // shut down here, or will find the latch released and give up. Without it a client
            // accepted in between could block the join.
            const std::lock_guard locked(_socketLock);
            _stopping.count_down();
            ::shutdown(Acceptor.native_handle(), SHUT_RDWR);
            ::shutdown(_wire.Socket.native_handle(), SHUT_RDWR);
        }
        _thread.join();
    }

    std::string ReadUntil(const std::string& ending) override {
        std::string bytes;
        // Reads one byte at a time so that nothing after the ending is swallowed; what follows
        // stays for the next read.
        for (char byte = 0; !bytes.ends_with(ending); bytes += byte)
            _wire.read_some(asio::buffer(&byte, 1));
        return bytes;
    }

    void Write(const std::string& bytes) override { asio::write(_wire, asio::buffer(bytes)); }
    void Hang() override { _stopping.wait(); }

    std::string AcceptWebSocket() override {
        const std::string request = ReadUntil("\r\n\r\n");
        // The request was already taken off the wire, so it is passed on as bytes read earlier.
        _stream.accept(asio::buffer(request));
        _stream.control_callback(
            [this](websocket::frame_type type, beast::string_view) { Pings += type == websocket::frame_type::ping; });
        // For "GET /play HTTP/1.1" the spaces are at 3 and 9, so the target is the 5 characters
        // from 4: "/play".
        const auto target = request.find(' ') + 1;
        return request.substr(target, request.find(' ', target) - target);
    }

    std::optional<std::string> ReadText() override {
        beast::flat_buffer message;
        error_code error;
        _stream.read(message, error);
        if (error == websocket::error::closed)
            return std::nullopt;
        // A binary message also ends up here and throws, like a failed read.
        if (error || !_stream.got_text())
            throw boost::system::system_error(error);
        return beast::buffers_to_string(message.data());
    }

    void SendText(const std::string& text) override { _stream.write(asio::buffer(text)); }

    void CloseWebSocket(int code, const std::string& reason) override {
        _stream.close({static_cast<websocket::close_code>(code), reason});
    }

    asio::io_context Loop;
    // Port 0 lets the system choose. The acceptor listens from construction, so Port() is valid
    // before the thread has accepted anyone.
    tcp::acceptor Acceptor{Loop, {asio::ip::address_v4::loopback(), 0}};
    std::atomic<bool> Done = false;
    std::atomic<int> Pings = 0;

private:
    void Run(const std::function<void(Peer&)>& script) {
        try {
            if (Accept())
                script(*this);
        } catch (const boost::system::system_error&) {
            // The client has gone, or the test is over.
        }
        // Closing under the lock keeps the destructor from shutting down a descriptor that has
        // just been released.
        const std::lock_guard locked(_socketLock);
        _wire.Socket.close();
        // Set last, so a test that sees it also sees everything the script wrote before.
        Done = true;
    }

    bool Accept() {
        tcp::socket accepted = Acceptor.accept();
        accepted.set_option(tcp::no_delay(true));
        {
            const std::lock_guard locked(_socketLock);
            if (_stopping.try_wait())
                return false;
            _wire.Socket = std::move(accepted);
        }
        // Done outside the lock, so that the destructor can still interrupt a client that never
        // finishes its handshake.
        if (_wire.Tls)
            _wire.Tls->handshake(asio::ssl::stream_base::server);
        return true;
    }

    asio::ssl::context _tls{asio::ssl::context::tls_server};
    Wire _wire{tcp::socket(Loop)};
    // The false leaves out support for compressed messages.
    websocket::stream<Wire&, false> _stream{_wire};
    std::mutex _socketLock;
    std::latch _stopping{1};
    std::thread _thread;
};

ScriptedServer::ScriptedServer(std::function<void(Peer&)> script, const TestCertificate* certificate)
    : _running(std::make_unique<Running>(std::move(script), certificate)) {}

ScriptedServer::~ScriptedServer() = default;

int ScriptedServer::Port() const {
    return _running->Acceptor.local_endpoint().port();
}

std::string ScriptedServer::Url(const std::string& scheme, const std::string& target) const {
    return scheme + "://127.0.0.1:" + std::to_string(Port()) + target;
}

bool ScriptedServer::IsDone() const {
    return _running->Done;
}

int ScriptedServer::Pings() const {
    return _running->Pings;
}

} // namespace qv::test
