/*
 * Spreads picture requests over several workers, so that one slow download holds up only its own
 * queue. A request first cancels older ones for the same target and then goes to the next worker
 * in turn.
 */
#include "core/images/ImagesLoaderManager.h"

#include "core/images/PictureDownload.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace qv {

void ImagesLoaderManager::Init() {
    for (auto& worker : _workers)
        if (!worker)
            worker = GetGameObject().AddComponent<ImagesLoaderWorker>();
}

void ImagesLoaderManager::LoadImg(const std::string& url, SpriteNormalizer* normalizer, bool disableCache,
                                  bool setDefaultOnStart, ImagesLoaderWorker::Callback resultCallback) {
    Init();
    // An older request for this target may wait in any of the queues.
    for (const auto& worker : _workers)
        worker->CheckTask(normalizer);

    ImagesLoaderWorker& worker = *_workers[_currentWorker];
    // Wraps around: with four workers, 3 is followed by 0.
    _currentWorker = (_currentWorker + 1) % _workersCount;
    // "0" must stay as it is; with the host in front the worker would no longer recognise it.
    worker.LoadImg(ImagesLoaderWorker::MeansNoPicture(url) ? url : PictureDownload::AbsoluteUrl(url), normalizer,
                   disableCache, setDefaultOnStart, std::move(resultCallback));
}

} // namespace qv
