#pragma once

#include "platform/base/Bytes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qv::platform {

// A regular file of a ustar archive. Its bytes stay in the archive.
struct UstarMember {
    std::string Name; // The prefix, a "/", and the name, when there is a prefix.
    ByteView Content;
};

struct UstarLimits {
    std::size_t MaxBytes = 16 << 20;
    std::size_t MaxMembers = 512; // Headers of every kind count.
};

// The regular files of a ustar archive, in order; other kinds of member are passed over. None, with why in `error`,
// for an archive over the limits, a header that is not ustar or whose checksum is wrong, or a member that runs past
// the end.
std::optional<std::vector<UstarMember>> ReadUstar(ByteView archive, std::string& error, const UstarLimits& limits = {});

// A ustar archive of regular files, mode 0644. None when a name does not fit a header.
std::optional<Bytes> WriteUstar(const std::vector<std::pair<std::string, Bytes>>& files);

} // namespace qv::platform
