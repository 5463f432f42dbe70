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

// Creates the folder and those above it that are missing, each open to the user alone (mode 0700). False, with the
// reason in `error`, when one cannot be made or a file stands in the place of one.
[[nodiscard]] bool CreatePrivateFolders(const std::filesystem::path& folder, std::error_code& error);

// Why `file` could not be created or written, as the system says; empty when it could. The check leaves no file.
std::string WhyNotWritable(const std::filesystem::path& file);

// `name` under `folder`; none for a name that is empty or absolute, or that climbs with "..".
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

} // namespace qv::platform
