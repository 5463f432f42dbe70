/*
 * Runs HTTP requests over one libcurl multi handle that Pump advances. Begin settles a request at
 * once when it is refused or a fresh cached answer exists; otherwise an Exchange sets up an easy
 * handle and adds it to the multi handle. Pump then copies out the progress and passes ended
 * transfers to Finish, which builds the response and updates the cache. Whoever holds the Transfer
 * decides how long it lives: _running has weak pointers, and dropping the last strong one takes
 * the easy handle off the multi handle.
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/data/Encoding.h"
#include "platform/net/HttpCache.h"
#include "platform/net/TlsPeerName.h"
#include "platform/net/Url.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <algorithm>

namespace qv::platform {

namespace {

constexpr long MaxRedirects = 5;

using Multi = std::shared_ptr<CURLM>;

// Makes a unique_ptr deleter out of a C clean-up function; it has no state, so the pointer carries
// no function address.
template <auto Free>
struct Freed {
    void operator()(auto* handle) const { Free(handle); }
};

std::string EncodeForm(const HttpFields& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
    return body;
}

// A zero character counts as well, because AddHeaderLine passes the line on as a C string, which
// would end there.
bool BreaksOutOfItsLine(const HttpFields::value_type& header) {
    return std::ranges::any_of(header.first + header.second, [](char c) { return c == '\r' || c == '\n' || c == 0; });
}

// One easy handle, with everything that has to outlive its transfer.
class Exchange {
public:
    Exchange(Multi multi, HttpRequest request) : Request(std::move(request)), _multi(std::move(multi)) {}
    Exchange(const Exchange&) = delete;
    // Members are destroyed after this body, so the easy handle has left the multi handle before
    // it is cleaned up, as libcurl requires.
    ~Exchange() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    // False when libcurl will not take the request.
    bool Begin(const Url& url, const HttpFields& conditions, const TlsTrust& trust) {
        if (!_easy)
            return false;
        SetConnection(url, trust);
        SetCallbacks();
        // To libcurl "Name:" with nothing after it means "leave this header out", while "Name;"
        // sends the header with an empty value. Hence the two forms.
        for (const HttpFields* headers : {&Request.Headers, &conditions})
            for (const auto& [name, value] : *headers)
                AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
        if (Request.Method == HttpMethod::Post)
            SetBody();
        // Set after SetBody, which may still add lines, and even start the list.
        Set(CURLOPT_HTTPHEADER, _headers.get());
        return _accepted && curl_multi_add_handle(_multi.get(), _easy.get()) == CURLM_OK;
    }

    bool Owns(const CURL* easy) const { return easy == _easy.get(); }

    float Progress() const {
        // libcurl reports -1 when the server states no length, and progress then stays at 0. With
        // 512 of 2048 bytes here it is 0.25.
        curl_off_t length = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length > 0 ? std::min(1.0f, static_cast<float>(_body.size()) / length) : 0;
    }

    HttpResponse Finish(CURLcode code) {
        // This check comes first because a transfer that OnData stops ends with a general write
        // error, which would otherwise be reported as a plain failure.
        if (_tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            return HttpResponse::TooLarge();
        if (code != CURLE_OK)
            return HttpResponse::Failed(curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        auto response = HttpResponse::Finished(static_cast<int>(status), std::move(_body));
        // The -1 picks the last request of a redirect chain, so headers of the redirects
        // themselves stay out of the response.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, header));)
            response.Headers.emplace_back(header->name, header->value);
        return response;
    }

    const HttpRequest Request;
    bool Connected = false;

private:
    // One refused option leaves _accepted false for good, so Begin can check once at the end
    // instead of after each call.
    void Set(CURLoption option, auto value) { _accepted &= curl_easy_setopt(_easy.get(), option, value) == CURLE_OK; }

    // Appending to a list returns its old head, so the pointer is released first; otherwise reset
    // would free the list it is being given.
    void AddHeaderLine(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    void SetConnection(const Url& url, const TlsTrust& trust) {
        Set(CURLOPT_URL, url.ToString().c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Or dropping a transfer would wait for its name look-up.
        // An empty proxy, unlike an unset one, also overrides the proxy variables of the
        // environment.
        if (url.IsLoopback())
            Set(CURLOPT_PROXY, "");
        // A POST is not followed: its caller gets the 3xx answer itself. A GET may start on http,
        // but each redirect has to lead to https.
        if (Request.Method == HttpMethod::Get) {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, MaxRedirects);
            Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        }
        if (!trust.Certificates.empty()) {
            // CURL_BLOB_COPY makes libcurl keep its own copy, so neither the local blob nor the
            // certificates need to outlive the call.
            curl_blob blob{const_cast<char*>(trust.Certificates.data()), trust.Certificates.size(), CURL_BLOB_COPY};
            Set(CURLOPT_CAINFO_BLOB, &blob);
        }
        // With a folder of certificates beside the system's file, libcurl reads that file anew for every connection,
        // which takes longer than a frame.
        if (!trust.Certificates.empty() || curl_version_info(CURLVERSION_NOW)->cainfo)
            Set(CURLOPT_CAPATH, nullptr);
        Set(CURLOPT_SSL_CTX_FUNCTION, &OnTlsContext);
    }

    void SetCallbacks() {
        Set(CURLOPT_PREREQFUNCTION, &OnConnected);
        Set(CURLOPT_PREREQDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnData);
        Set(CURLOPT_WRITEDATA, this);
        // This stops a transfer early when the server states a length above the limit; OnData
        // enforces the limit for bodies of unstated length.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Request.MaxResponseBytes));
    }

    void SetBody() {
        // Removes the header with which libcurl may ask for a "100 Continue" and then hold the
        // body back for a while.
        AddHeaderLine("Expect:");
        if (Request.File)
            SetMultipart();
        else if (Request.Form)
            SetContent("application/x-www-form-urlencoded", EncodeForm(*Request.Form));
        else if (Request.JsonBody)
            SetContent("application/json", *Request.JsonBody);
        else
            SetContent("", "");
    }

    // An empty type takes away the one libcurl would add.
    void SetContent(const std::string& type, const std::string& content) {
        if (!FindHeader(Request.Headers, "Content-Type"))
            AddHeaderLine("Content-Type: " + type);
        // The size has to be set before the content: COPYPOSTFIELDS copies at once, and without a
        // size it would stop at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(content.size()));
        Set(CURLOPT_COPYPOSTFIELDS, content.c_str());
    }

    void SetMultipart() {
        _parts.reset(curl_mime_init(_easy.get()));
        // The form is optional next to a file; its fields go ahead of the file. libcurl writes the
        // Content-Type, as it picks the boundary.
        for (const auto& [name, value] : Request.Form.value_or(HttpFields{}))
            AddPart(name, value);
        curl_mime_filename(AddPart(Request.File->FieldName, ToText(Request.File->Content)),
                           Request.File->FileName.c_str());
        Set(CURLOPT_MIMEPOST, _parts.get());
    }

    curl_mimepart* AddPart(const std::string& name, const std::string& content) {
        curl_mimepart* part = curl_mime_addpart(_parts.get());
        curl_mime_name(part, name.c_str());
        // Copies the content, which may be a temporary, and takes its size, so zero bytes survive.
        curl_mime_data(part, content.data(), content.size());
        return part;
    }

    // Once per connection, redirects included. libcurl would take a certificate that has only a common name.
    static CURLcode OnTlsContext(CURL* easy, void* context, void*) {
        // The effective URL follows redirects, so the name required is that of the host being
        // connected to now. An address that does not parse fails the handshake.
        const char* address = nullptr;
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &address);
        const auto url = Url::Parse(address ? address : "");
        return url && RequirePeerName(SSL_CTX_get0_param(static_cast<SSL_CTX*>(context)), url->Host)
                   ? CURLE_OK
                   : CURLE_SSL_CERTPROBLEM;
    }

    // libcurl calls this once a connection is ready and before the request is sent on it, which
    // ends the wait that the connect time-out limits.
    static int OnConnected(void* self, char*, char*, int, int) {
        static_cast<Exchange*>(self)->Connected = true;
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        // Tested before the append, so the body never grows past the limit: with a limit of 100
        // and 90 bytes held, a chunk of 16 makes 106 and ends the transfer.
        exchange._tooLarge = exchange._body.size() + size > exchange.Request.MaxResponseBytes;
        if (exchange._tooLarge)
            return CURL_WRITEFUNC_ERROR;
        exchange._body.insert(exchange._body.end(), data, data + size);
        return size;
    }

    // Shared, so the multi handle outlives the client if a transfer does. The order of these
    // members matters: _easy comes after _headers and _parts and is therefore cleaned up before
    // the lists it points to.
    Multi _multi;
    std::unique_ptr<curl_slist, Freed<curl_slist_free_all>> _headers;
    std::unique_ptr<curl_mime, Freed<curl_mime_free>> _parts;
    std::unique_ptr<CURL, Freed<curl_easy_cleanup>> _easy{curl_easy_init()};
    Bytes _body;
    bool _accepted = true;
    bool _tooLarge = false;
};

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(TlsTrust trust) : _trust(std::move(trust)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = Multi(curl_multi_init(), curl_multi_cleanup);
    }

private:
    struct CurlTransfer : Transfer {
        // Set for every transfer in _running, since Begin returns no outcome only after filling
        // it; Pump relies on this.
        std::optional<Exchange> Wire;
        HttpCache::EntryPtr Cached;
    };

    std::shared_ptr<Transfer> Start(const HttpRequest& request) override {
        const auto transfer = std::make_shared<CurlTransfer>();
        transfer->Response = Begin(*transfer, request);
        if (!transfer->Response)
            _running.push_back(transfer);
        return transfer;
    }

    // The outcome, when it is known without the network.
    std::optional<HttpResponse> Begin(CurlTransfer& transfer, const HttpRequest& request) {
        const auto url = Url::Parse(request.Url);
        if (const std::string refusal = RefusalOf(url); !refusal.empty())
            return HttpResponse::Failed(refusal);
        if (std::ranges::any_of(request.Headers, BreaksOutOfItsLine))
            return HttpResponse::Failed("a header holds a line break");
        // Holding the entry here keeps its body for a 304 even if the cache drops it in the
        // meantime.
        const auto& cached = transfer.Cached = _cache.Find(request);
        if (cached && cached->IsFresh())
            return cached->Response;
        // A stale entry turns the request into a conditional one.
        if (!transfer.Wire.emplace(_multi, request).Begin(*url, cached ? cached->Conditions() : HttpFields{}, _trust))
            return HttpResponse::Failed("the request could not be set up");
        return std::nullopt;
    }

    void Pump() override {
        // After this the lock() calls in the next loop cannot fail, as nothing in between drops a
        // transfer.
        std::erase_if(_running, [](const auto& transfer) { return transfer.expired(); });
        if (_running.empty())
            return;
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        for (const auto& running : _running) {
            const auto transfer = running.lock();
            transfer->Connected = transfer->Wire->Connected;
            transfer->Progress = transfer->Wire->Progress();
        }
        // libcurl reports an ended transfer once. It stays in _running until its owner lets go of
        // it, and the handle stays attached until then.
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count))
            for (const auto& running : _running)
                if (const auto transfer = running.lock(); transfer->Wire->Owns(message->easy_handle))
                    Finish(*transfer, message->data.result);
    }

    void Finish(CurlTransfer& transfer, CURLcode code) {
        transfer.Response = transfer.Wire->Finish(code);
        // A failed transfer leaves the cache as it was. Update may also fill in the body of a 304,
        // so it works on the stored response.
        if (code == CURLE_OK)
            _cache.Update(transfer.Wire->Request, transfer.Cached, *transfer.Response);
    }

    TlsTrust _trust;
    Multi _multi;
    HttpCache _cache;
    std::vector<std::weak_ptr<CurlTransfer>> _running;
};

} // namespace

std::unique_ptr<HttpClient> CreateCurlHttpClient(TlsTrust trust) {
    return std::make_unique<CurlHttpClient>(std::move(trust));
}

} // namespace qv::platform
