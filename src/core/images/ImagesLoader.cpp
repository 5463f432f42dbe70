/*
 * Works through a queue of picture requests, one download at a time. `LoadImg` turns a request
 * into a task, `Enqueue` starts the queue if it was idle, and each finished download shows its
 * result and starts the next. A task shares a status with its target, and clearing that status
 * keeps an outdated picture from being shown.
 */
#include "core/images/ImagesLoader.h"

#include "core/images/PictureDownload.h"
#include "platform/sprites/SpriteLibrary.h"

#include <utility>

namespace qv {

using namespace platform;

namespace {

TexturePtr LoadTexture(std::string_view path) {
    const SpritePtr sprite = Service<SpriteLibrary>().Find(path);
    return sprite ? sprite->Source : nullptr;
}

} // namespace

void ImagesLoader::Init() {
    // The flag is set before loading, so a missing default picture is not looked up again by later
    // requests.
    if (std::exchange(_initiated, true))
        return;
    DefaultTexture = LoadTexture("Quorvane/Images Loader/default_texture");
    TransparentDefaultTexture = LoadTexture("Quorvane/Images Loader/default_transparent_texture");
}

void ImagesLoader::LoadImg(const std::string& url, SpriteNormalizer* normalizer, bool disableCache,
                           bool useTransparent) {
    if (!normalizer)
        return;
    Init();
    // `Normalize` also calls off the target's earlier download, so that one cannot replace the
    // default picture later.
    if (PictureDownload::IsMissing(url))
        return normalizer->Normalize(useTransparent ? TransparentDefaultTexture : DefaultTexture);
    Enqueue({.Url = PictureDownload::AbsoluteUrl(url),
             .Normalizer = normalizer,
             .DisableCache = disableCache,
             .UseTransparentDefault = useTransparent,
             .Status = normalizer->BeginLoad()});
}

void ImagesLoader::LoadImg(const std::string& url, RawImage* image) {
    if (!image)
        return;
    Init();
    // A raw image keeps no status of its own, unlike a normalizer, so its earlier requests are
    // found in the queue.
    for (const ImgLoaderTask& task : _tasks)
        if (task.Image == image)
            task.Status->IsAllowed = false;
    if (PictureDownload::IsMissing(url))
        return image->SetTexture(TransparentDefaultTexture);
    Enqueue({.Url = PictureDownload::AbsoluteUrl(url), .Image = image, .Status = std::make_shared<LoaderTaskStatus>()});
}

void ImagesLoader::Enqueue(ImgLoaderTask task) {
    _tasks.push_back(std::move(task));
    // The task under way stays at the front, so a size of one means that nothing was running
    // before this one. With two or more, the running download will reach it.
    if (_tasks.size() == 1)
        NextTask();
}

void ImagesLoader::NextTask() {
    // Targets destroyed while waiting need no download.
    while (!_tasks.empty() && !_tasks.front().Image && !_tasks.front().Normalizer)
        _tasks.pop_front();
    if (_tasks.empty())
        return;
    const ImgLoaderTask& task = _tasks.front();
    PictureDownload::Start(task.Url, task.DisableCache, [self = Ref(this)](const TexturePtr& texture) {
        if (!self)
            return;
        self->Show(self->_tasks.front(), texture);
        // Removed only after it was shown: a request made meanwhile then finds the queue busy and
        // does not start a second download.
        self->_tasks.pop_front();
        self->NextTask();
    });
}

void ImagesLoader::Show(const ImgLoaderTask& task, TexturePtr texture) const {
    if (!task.Status->IsAllowed)
        return;
    if (!texture)
        texture = task.UseTransparentDefault ? TransparentDefaultTexture : DefaultTexture;
    if (task.Image)
        task.Image->SetTexture(texture);
    if (task.Normalizer)
        task.Normalizer->Normalize(texture);
}

} // namespace qv
