#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/managers/Singleton.h"

#include <deque>
#include <string>

namespace qv {

// Downloads large pictures one at a time, and shows a default picture for one that is missing or fails.
class ImagesLoader : public Singleton<ImagesLoader> {
public:
    // None when the resource is missing.
    platform::TexturePtr DefaultTexture;
    platform::TexturePtr TransparentDefaultTexture;

    // Loads the default pictures; the first request does it too.
    void Init();

    // Only the newest request for a target changes it.
    void LoadImg(const std::string& url, SpriteNormalizer* normalizer, bool disableCache = false,
                 bool useTransparent = false);

    // Shows the transparent picture for no URL, and the default one on a failure.
    void LoadImg(const std::string& url, platform::RawImage* image);

private:
    struct ImgLoaderTask {
        std::string Url;
        platform::Ref<platform::RawImage> Image;
        platform::Ref<SpriteNormalizer> Normalizer;
        bool DisableCache = false;
        bool UseTransparentDefault = false;
        std::shared_ptr<LoaderTaskStatus> Status;
    };

    void Enqueue(ImgLoaderTask task);
    void NextTask();
    void Show(const ImgLoaderTask& task, platform::TexturePtr texture) const;

    std::deque<ImgLoaderTask> _tasks; // The first is being downloaded.
    bool _initiated = false;
};

} // namespace qv
