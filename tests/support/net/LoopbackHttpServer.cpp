/*
 * Runs an HTTP or HTTPS server on a listener thread of its own for as long as the object lives.
 * The constructor sets the handlers, binds the port and returns only once the server is running,
 * so a URL can be used at once. Each GET or POST is copied into a plain record, stored under a
 * lock, then answered by the test's handler.
 */
#include "support/net/LoopbackHttpServer.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace qv::test {

namespace {

std::unique_ptr<httplib::Server> CreateServer(const TestCertificate* certificate) {
    if (!certificate)
        return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>([&](SSL_CTX& tls) { return certificate->Serve(&tls); });
}

ReceivedRequest Describe(const httplib::Request& request) {
    ReceivedRequest received{
        request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body};
    // A request without a multipart body leaves Parts empty.
    for (const auto& [name, part] : request.files)
        received.Parts.push_back({name, part.filename, part.content});
    return received;
}

} // namespace

struct LoopbackHttpServer::Running {
    std::unique_ptr<httplib::Server> Server;
    std::string Origin;
    std::mutex Lock;
    std::vector<ReceivedRequest> Requests;
    std::thread Listener;
};

// The lambda keeps its own copy of the handler, which therefore lasts as long as the server does.
LoopbackHttpServer::LoopbackHttpServer(Handler handler, const TestCertificate* certificate)
    : _running(std::make_unique<Running>(CreateServer(certificate))) {
    const auto serve = [this, handler](const httplib::Request& request, httplib::Response& response) {
        const ReceivedRequest received = Describe(request);
        {
            // The lock ends before the handler is called, so a slow handler does not block
            // Requests(), and a request is already listed while it is being answered.
            const std::lock_guard locked(_running->Lock);
            _running->Requests.push_back(received);
        }
        const platform::HttpResponse answer = handler(received);
        response.status = answer.StatusCode;
        response.headers = {answer.Headers.begin(), answer.Headers.end()};
        response.body = answer.Text();
    };
    httplib::Server& server = *_running->Server;
    server.Get(".*", serve).Post(".*", serve);
    server.set_keep_alive_max_count(1); // An idle connection would hold up the stop.
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0)
        throw std::runtime_error("The test server found no port");
    _running->Origin = (certificate ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    _running->Listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) // A stop before that would be lost.
        std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The order matters: join() waits for listen_after_bind() to return, which it does only after
    // the stop.
    _running->Server->stop();
    _running->Listener.join();
}

std::string LoopbackHttpServer::Url(const std::string& target) const {
    return _running->Origin + target;
}

std::vector<ReceivedRequest> LoopbackHttpServer::Requests() const {
    // Returns a copy, because the server may add another request as soon as the lock is released.
    const std::lock_guard locked(_running->Lock);
    return _running->Requests;
}

} // namespace qv::test
