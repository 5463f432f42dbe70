#include "platform/native/desktop/FileRemoteConfig.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/data/DataFolder.h"
#include "platform/data/Json.h"

#include <algorithm>

namespace qv::platform {

namespace {

RemoteAnswer ReadAnswer(const std::string& fileName) {
    const auto& folder = Service<DataFolder>();
    if (!folder.Exists(fileName))
        return {};
    const auto values = ParseJson(folder.Read(fileName).value_or(""));
    if (values && values->is_object() && std::all_of(values->begin(), values->end(), std::mem_fn(&Json::is_boolean)))
        return {.Values = values->get<RemoteValues>()};
    Log::Error(fileName + " must hold one JSON object of booleans");
    return {.Failure = FetchFailure::Error};
}

} // namespace

void FileRemoteConfig::Download(std::function<void(const RemoteAnswer&)> done) {
    Engine::Current().Post([done] { done(ReadAnswer(FileName)); });
}

} // namespace qv::platform
