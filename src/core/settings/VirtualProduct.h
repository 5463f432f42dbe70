#pragma once

#include <string>

namespace qv {

enum class LimitType { none, size, time };

// A table or deck skin that ships with the client.
struct VirtualProduct {
    std::string Codename;
    std::string ProductId;
    std::string ScreenNameRus;
    std::string DescriptionRus;
    bool Free = false;
    std::string TemplatePath;
    std::string PreviewPath;
    std::string Sprite; // Its name.
    qv::LimitType LimitType = qv::LimitType::none;
    bool IsAvailable = false;
};

} // namespace qv
