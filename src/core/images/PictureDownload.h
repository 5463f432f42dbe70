#pragma once

#include "platform/graphics/Texture.h"

#include <functional>
#include <string>
#include <string_view>

// What the two loaders share.
namespace qv::PictureDownload {

// How the server says that there is no picture.
bool IsMissing(std::string_view url);

// Anything that does not start with "http://" or "https://" is a path on the back end's host.
std::string AbsoluteUrl(const std::string& url);

// `done` runs on a later frame; it gets none when the request failed or the body is no acceptable picture.
void Start(const std::string& url, bool disableCache, std::function<void(const platform::TexturePtr&)> done);

} // namespace qv::PictureDownload
