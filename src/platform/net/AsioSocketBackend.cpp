/*
 * Runs WebSocket and raw TCP connections by polling. Each link owns a Line, which finds the host,
 * connects and runs the handlers when polled, so a link that is not polled makes no progress. A
 * WebSocket then goes through TLS if its URL is secure, the HTTP upgrade, and a read that renews
 * itself; what happens is collected as arrivals for Poll to return. Both kinds of link queue what
 * they write and keep one write in progress. The backend shares one TLS context among its secure
 * links.
 */
#include "platform/net/AsioSocketBackend.h"

#include "platform/net/TlsPeerName.h"

#include <utility> // Boost 1.74 uses std::exchange without including it.

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <array>
#include <deque>
#include <optional>

namespace qv::platform {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using boost::system::error_code;
using Socket = asio::ip::tcp::socket;
using TlsSocket = asio::ssl::stream<Socket&>;

// Keeps a peer that floods us from holding up the frame.
constexpr int MaxStepsPerPoll = 2000;

// True for an IP address written out, which is connected to without a lookup and gets no server
// name under TLS. Any other text is taken for a name.
bool IsNumeric(const std::string& host) {
    error_code error;
    asio::ip::make_address(host, error);
    return !error;
}

// A socket on its way to a host, with an event loop of its own. Handlers run only inside `Poll` and die with the
// loop, so they may capture their owner.
class Line {
public:
    // `done` gets an empty text once connected, else the reason.
    Line(const HostResolver& resolver, const std::string& host, int port, std::function<void(std::string)> done)
        : _port(static_cast<std::uint16_t>(port)), _done(std::move(done)) {
        // Even for a written-out address the outcome reaches `_done` in a later Poll, when the
        // owner is fully built.
        if (IsNumeric(host))
            Connect({host});
        else
            _lookup.emplace(resolver, host);
    }

    void Poll() {
        if (const auto addresses = _lookup ? _lookup->Take() : std::nullopt)
            Connect(*addresses);
        // A loop that has run out of work counts as stopped and would run nothing more without
        // this.
        _loop.restart();
        // Runs what is ready and does not wait. Whatever is left at the limit stays for the next
        // Poll.
        for (int step = 0; step < MaxStepsPerPoll && _loop.poll_one(); ++step) {
        }
    }

    Socket& GetSocket() { return _socket; }

private:
    void Connect(const std::vector<std::string>& addresses) {
        if (addresses.empty())
            return _done("the host was not found");
        std::vector<asio::ip::tcp::endpoint> endpoints;
        error_code ignored;
        for (const std::string& address : addresses)
            endpoints.emplace_back(asio::ip::make_address(address, ignored), _port);
        // Tries the addresses in order until one accepts; the error that arrives here is for the
        // attempt as a whole.
        asio::async_connect(_socket, endpoints, [this](error_code error, const auto&) {
            // Lets small messages go out without waiting to be joined with others. A failure to
            // set this lands in `error` and so counts as a failed connection.
            if (!error)
                _socket.set_option(asio::ip::tcp::no_delay(true), error);
            _done(error ? error.message() : "");
        });
    }

    asio::io_context _loop{1};
    Socket _socket{_loop};
    std::optional<HostLookup> _lookup;
    std::uint16_t _port;
    std::function<void(std::string)> _done;
};

// Starts at most one read per Poll and writes the queued strings in order. `_line` is the last
// member, so its loop and the pending handlers are gone before the buffers they use.
class AsioTcpLink final : public TcpLink {
public:
    AsioTcpLink(const HostResolver& resolver, const std::string& host, int port)
        : _line(resolver, host, port, [this](std::string error) {
              Connected = error.empty();
              Error = std::move(error);
          }) {}

    void Poll() override {
        // Holds back while the owner has 16384 bytes or more unread, which leaves the peer to
        // TCP's flow control. With 16383 unread one more full chunk may arrive, so Received
        // reaches 32767 bytes at most.
        if (Connected && !Ended && Error.empty() && !_reading && Received.size() < _chunk.size())
            ReadChunk();
        _line.Poll();
    }

    void Write(std::string bytes) override {
        // The front string belongs to the write in progress, and adding to the end of a deque does
        // not move it. A size of 1 means that no write was running.
        _outbox.push_back(std::move(bytes));
        if (_outbox.size() == 1)
            WriteNext();
    }

private:
    // A peer that closes without reading what we sent resets the connection; it has closed all the same.
    static bool IsEnd(error_code error) {
        return error == asio::error::eof || error == asio::error::connection_reset || error == asio::error::broken_pipe;
    }

    void ReadChunk() {
        _reading = true;
        _line.GetSocket().async_read_some(asio::buffer(_chunk), [this](error_code error, std::size_t size) {
            _reading = false;
            Received.append(_chunk.data(), size);
            // A closed connection sets Ended and leaves Error alone; another failure fills Error.
            // Either one keeps Poll from reading again.
            Ended = IsEnd(error);
            if (error && !Ended)
                Error = error.message();
        });
    }

    void WriteNext() {
        asio::async_write(_line.GetSocket(), asio::buffer(_outbox.front()), [this](error_code error, std::size_t) {
            // The string is released here and not earlier, since the write reads from it. A lost
            // connection is not an error at this point: the read reports it as Ended.
            _outbox.pop_front();
            if (error && !IsEnd(error))
                Error = error.message();
            if (!_outbox.empty())
                WriteNext();
        });
    }

    std::array<char, 16384> _chunk{};
    std::deque<std::string> _outbox;
    bool _reading = false;
    Line _line;
};

// `Stream` is a reference to the line's socket, or TLS over it.
template <class Stream>
class BeastLink final : public WebSocketLink {
public:
    // The extra arguments go to the stream: the TLS context for a secure link, nothing for a plain
    // one. OnConnected may use `_stream`, though it is built after `_line`, because the line calls
    // back from its Poll and not from its constructor.
    template <class... Tls>
    BeastLink(const HostResolver& resolver, const Url& url, Tls&... tls)
        : _url(url), _line(resolver, url.Host, url.Port, [this](std::string error) { OnConnected(error); }),
          _stream(_line.GetSocket(), tls...) {}

    std::vector<Arrival> Poll() override {
        _line.Poll();
        return std::exchange(_arrivals, {});
    }

    void Send(std::string text) override { Enqueue({Kind::Text, std::move(text)}); }
    void Ping() override { Enqueue({Kind::Ping}); }

    void Close() override {
        // Before the link is open there is no one to send a close to. Being Finished also keeps a
        // later failure out of the arrivals.
        if (_state == State::Connecting)
            _state = State::Finished;
        if (_state != State::Open)
            return;
        // Queued before the state changes, because Enqueue drops everything unless the link is
        // Open. Texts queued earlier go out first.
        Enqueue({Kind::Close});
        _state = State::Closing;
        _line.Poll(); // The application may be quitting, with no frame to come.
    }

    bool IsFinished() const override { return _state == State::Finished; }

private:
    enum class State { Connecting, Open, Closing, Finished };
    enum class Kind { Text, Ping, Close };
    struct Outgoing {
        Kind Type;
        std::string Text;
    };

    void OnConnected(const std::string& error) {
        if (!error.empty())
            Fail({error});
        else if constexpr (std::is_same_v<Stream, TlsSocket>)
            Secure();
        else
            Upgrade();
    }

    void Secure() {
        TlsSocket& tls = _stream.next_layer();
        // The TLS server name extension takes host names and no IP addresses.
        if (!IsNumeric(_url.Host))
            SSL_set_tlsext_host_name(tls.native_handle(), _url.Host.c_str());
        // Verification is set up before the handshake, which is what applies it. A certificate
        // refused there ends in Fail, and the upgrade is not sent.
        tls.set_verify_mode(asio::ssl::verify_peer);
        RequirePeerName(SSL_get0_param(tls.native_handle()), _url.Host);
        tls.async_handshake(TlsSocket::client,
                            [this](error_code error) { error ? Fail({error.message()}) : Upgrade(); });
    }

    void Upgrade() {
        // A new response reads 200. With 0 in its place, any other status after a failure shows
        // that the server did answer: a refusal with 403 is reported with code and reason, a
        // dropped connection with the error text alone.
        _answer.result(0u);
        _stream.async_handshake(_answer, _url.Authority(), _url.Target, [this](error_code error) {
            if (error && _answer.result_int() != 0)
                return Fail({error.message(), static_cast<int>(_answer.result_int()), std::string(_answer.reason())});
            if (error)
                return Fail({error.message()});
            _state = State::Open;
            _arrivals.emplace_back(Opened{});
            // Sends each text as a single frame.
            _stream.auto_fragment(false);
            // Beast calls this from inside a read, so pings, pongs and closes are noticed as long
            // as Read keeps renewing itself.
            _stream.control_callback([this](websocket::frame_type type, beast::string_view) { OnControl(type); });
            Read();
        });
    }

    // A close is reported at once: the peer may never get round to ending the TCP connection.
    void OnControl(websocket::frame_type type) {
        if (type != websocket::frame_type::close) {
            _arrivals.emplace_back(SignOfLife{});
            return;
        }
        const websocket::close_reason& close = _stream.reason();
        // Stops further sends. The read error that follows the close then finishes the link in
        // Fail without a second report.
        _state = State::Closing;
        // A close frame without a code is reported as 1005, the protocol's value for a missing
        // status.
        _arrivals.emplace_back(
            WebSocketClose{close ? close.code : int{websocket::close_code::no_status}, close.reason.c_str()});
    }

    // In fragments, so that a long message on a slow line is not taken for silence.
    void Read() {
        _stream.async_read_some(_message, 0, [this](error_code error, std::size_t) {
            if (error)
                return Fail({error.message()});
            // `_message` gathers the fragments of one message. A finished text is delivered whole;
            // a fragment or a finished binary message counts as a sign of life and its content is
            // not passed on.
            if (_stream.is_message_done() && _stream.got_text())
                _arrivals.emplace_back(beast::buffers_to_string(_message.data()));
            else
                _arrivals.emplace_back(SignOfLife{});
            if (_stream.is_message_done())
                _message.clear();
            Read();
        });
    }

    void Enqueue(Outgoing outgoing) {
        // Anything sent before the link is open or after it began to close is dropped, not kept
        // for later.
        if (_state != State::Open)
            return;
        _outbox.push_back(std::move(outgoing));
        if (_outbox.size() == 1)
            WriteNext();
    }

    // A write that fails ends the read too, which reports it.
    void WriteNext() {
        // One handler serves all three operations: a write passes a size as well, a ping and a
        // close do not.
        const auto written = [this](error_code error, std::size_t = 0) {
            // The entry stays in the queue until here because the write reads its text. After an
            // error the next entry is not started.
            _outbox.pop_front();
            if (!error && !_outbox.empty())
                WriteNext();
        };
        const Outgoing& next = _outbox.front();
        if (next.Type == Kind::Text)
            _stream.async_write(asio::buffer(next.Text), written);
        else if (next.Type == Kind::Ping)
            _stream.async_ping({}, written);
        else
            _stream.async_close(websocket::close_code::normal, written);
    }

    void Fail(WebSocketError error) {
        // Once a close was sent or received, the end of the connection is expected and adds no
        // arrival.
        if (_state == State::Connecting || _state == State::Open)
            _arrivals.emplace_back(std::move(error));
        _state = State::Finished;
    }

    Url _url;
    State _state = State::Connecting;
    std::vector<Arrival> _arrivals;
    std::deque<Outgoing> _outbox;
    beast::flat_buffer _message;
    websocket::response_type _answer;
    // The stream refers to the line's socket, so the line is built before it and destroyed after
    // it. `_outbox` and `_message` outlive both, as pending operations use them.
    Line _line;
    // The `false` leaves out support for message compression.
    websocket::stream<Stream, false> _stream;
};

class AsioSocketBackend final : public SocketBackend {
public:
    AsioSocketBackend(TlsTrust trust, HostResolver resolver)
        : _trust(std::move(trust)), _resolver(std::move(resolver)) {}

    std::shared_ptr<WebSocketLink> OpenWebSocket(const Url& url) override {
        if (url.IsSecure())
            return std::make_shared<BeastLink<TlsSocket>>(_resolver, url, Tls());
        return std::make_shared<BeastLink<Socket&>>(_resolver, url);
    }

    std::shared_ptr<TcpLink> OpenTcp(const std::string& host, int port) override {
        return std::make_shared<AsioTcpLink>(_resolver, host, port);
    }

private:
    // Made for the first secure link: reading the system's certificates is a large part of a start that needs none.
    // Certificates that do not load leave nobody trusted.
    asio::ssl::context& Tls() {
        if (!_tls) {
            _tls.emplace(asio::ssl::context::tls_client);
            // Versions older than TLS 1.2 are refused.
            SSL_CTX_set_min_proto_version(_tls->native_handle(), TLS1_2_VERSION);
            error_code ignored;
            // Certificates that were passed in take the place of the system's and are not added to
            // them.
            if (_trust.Certificates.empty())
                _tls->set_default_verify_paths(ignored);
            else
                _tls->add_certificate_authority(asio::buffer(_trust.Certificates), ignored);
        }
        return *_tls;
    }

    TlsTrust _trust;
    HostResolver _resolver;
    std::optional<asio::ssl::context> _tls;
};

} // namespace

std::unique_ptr<SocketBackend> CreateAsioSocketBackend(const TlsTrust& trust, HostResolver resolver) {
    return std::make_unique<AsioSocketBackend>(trust, std::move(resolver));
}

} // namespace qv::platform
