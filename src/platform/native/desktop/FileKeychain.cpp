#include "platform/native/desktop/FileKeychain.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/DataFolder.h"

namespace qv::platform {

FileKeychain::FileKeychain() {
    const auto& folder = Service<DataFolder>();
    if (!folder.Exists(FileName))
        return;
    auto stored = ParseJson(folder.Read(FileName).value_or(""));
    _damaged = !stored || !stored->is_object();
    if (_damaged)
        Log::Error("The keychain " + (folder.Path() / FileName).string() + " cannot be read; mend or remove it");
    else
        Entries = std::move(*stored);
}

bool FileKeychain::Keep(const Json& entries, const std::string&) {
    return !_damaged && Service<DataFolder>().Write(FileName, WriteJson(entries), FileAccess::Private);
}

} // namespace qv::platform
