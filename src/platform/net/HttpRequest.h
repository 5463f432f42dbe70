#pragma once

#include "platform/base/Bytes.h"
#include "platform/net/HttpFields.h"

#include <optional>
#include <string>

namespace qv::platform {

enum class HttpMethod { Get, Post };

struct HttpFilePart {
    std::string FieldName;
    std::string FileName;
    Bytes Content;
};

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    HttpFields Headers;

    // The body of a POST is the first of these that is present; with none it has no body and no content type.
    // The content type follows from the body: a multipart request must not name one among its headers.
    std::optional<HttpFilePart> File; // Multipart, together with the fields of `Form`.
    std::optional<HttpFields> Form;   // URL-encoded. An empty form still sets its content type.
    std::optional<std::string> JsonBody;

    // Seconds from sending; the client's own when absent.
    std::optional<double> ConnectTimeout;
    std::optional<double> Timeout;

    bool DisableCache = false;

    // A longer body ends the request as an error.
    std::size_t MaxResponseBytes = 64 << 20;
};

} // namespace qv::platform
