/*
 * Runs one queue of downloads, oldest first. `LoadImg` adds a task and wakes the queue if it is
 * idle; `NextTask` then takes tasks until one starts a download, whose answer finishes that task
 * and calls `NextTask` again. Cancelled tasks are not removed: their shared status is checked
 * before the download, before the callback and before the picture is shown.
 */
#include "core/images/ImagesLoaderWorker.h"

#include "core/images/PictureDownload.h"

#include <utility>

namespace qv {

using namespace platform;

bool ImagesLoaderWorker::MeansNoPicture(std::string_view url) {
    return PictureDownload::IsMissing(url) || url == "0";
}

void ImagesLoaderWorker::LoadImg(const std::string& url, SpriteNormalizer* normalizer, bool disableCache,
                                 bool setDefaultOnStart, Callback resultCallback) {
    if (!normalizer)
        return;
    auto status = normalizer->BeginLoad(); // Asking for no picture also outdates the one under way.
    // "0" passes this check and is queued, so that its callback is called.
    if (PictureDownload::IsMissing(url))
        return;
    _tasks.push_back({url, normalizer, disableCache, setDefaultOnStart, std::move(resultCallback), std::move(status)});
    if (!_isDownloadingNow)
        NextTask();
}

void ImagesLoaderWorker::CheckTask(const SpriteNormalizer* normalizer) {
    for (const ImgLoaderTask& task : _tasks)
        if (task.Normalizer && task.Normalizer == normalizer)
            task.Status->IsAllowed = false;
}

void ImagesLoaderWorker::NextTask() {
    _isDownloadingNow = true;
    while (!_tasks.empty()) {
        // Once moved out, the task is out of reach of `CheckTask`, but a new `BeginLoad` on its
        // target still cancels it through the shared status.
        _currentTask = std::move(_tasks.front());
        _tasks.pop_front();
        if (StartTask())
            return;
    }
    _isDownloadingNow = false;
}

// False when the task is over without a download.
bool ImagesLoaderWorker::StartTask() {
    if (!_currentTask.Status->IsAllowed)
        return false;
    if (_currentTask.SetDefaultOnStart && _currentTask.Normalizer)
        _currentTask.Normalizer->HideWhileLoading();
    if (MeansNoPicture(_currentTask.Url)) {
        // No `NextTask` here: returning false lets the loop there go on.
        FinishTask(nullptr);
        return false;
    }
    PictureDownload::Start(_currentTask.Url, _currentTask.DisableCache, [self = Ref(this)](const TexturePtr& texture) {
        if (!self)
            return;
        self->FinishTask(texture);
        self->NextTask();
    });
    return true;
}

void ImagesLoaderWorker::FinishTask(const TexturePtr& texture) {
    // Taken out first, so that the callback lives in a local while it runs. A request it makes to
    // this worker is only queued, since `_isDownloadingNow` is still set.
    const ImgLoaderTask task = std::exchange(_currentTask, {});
    if (task.Status->IsAllowed && task.ResultCallback)
        task.ResultCallback(texture != nullptr);
    // The callback may have asked for another picture.
    if (task.Status->IsAllowed && task.Normalizer && texture)
        task.Normalizer->Normalize(texture);
}

} // namespace qv
