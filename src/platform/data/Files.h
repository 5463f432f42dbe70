#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv::platform {

enum class FileAccess {
    Normal,  // As the user's umask allows.
    Private, // Mode 0600, for secrets.
};

// The bytes of a regular file; none when it is absent or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Creates the file and its folders, or replaces it whole: a kill leaves either the old bytes or the new.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes,
                             FileAccess access = FileAccess::Normal);

// Gives the file mode 0600, creating it empty if it is absent. False when it cannot be opened for writing.
[[nodiscard]] bool EnsurePrivateFile(const std::filesystem::path& file);

// `name` under `folder`; none for a name that is empty or absolute, or that climbs with "..".
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

} // namespace qv::platform
