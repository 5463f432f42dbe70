#pragma once

#include "core/images/SpriteNormalizer.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

// One queue of `ImagesLoaderManager`: downloads one picture at a time, oldest request first.
class ImagesLoaderWorker : public platform::Component {
public:
    using Callback = std::function<void(bool loaded)>;

    // Also true of "0", for which, unlike for the others, the callback hears false.
    static bool MeansNoPicture(std::string_view url);

    // `url` is absolute, or means no picture.
    void LoadImg(const std::string& url, SpriteNormalizer* normalizer, bool disableCache, bool setDefaultOnStart,
                 Callback resultCallback);

    // Cancels the waiting tasks for `normalizer`.
    void CheckTask(const SpriteNormalizer* normalizer);

private:
    struct ImgLoaderTask {
        std::string Url;
        platform::Ref<SpriteNormalizer> Normalizer;
        bool DisableCache = false;
        bool SetDefaultOnStart = false;
        Callback ResultCallback;
        std::shared_ptr<LoaderTaskStatus> Status;
    };

    void NextTask();
    bool StartTask();
    void FinishTask(const platform::TexturePtr& texture);

    std::deque<ImgLoaderTask> _tasks;
    ImgLoaderTask _currentTask;
    bool _isDownloadingNow = false;
};

} // namespace qv
