#pragma once

#include "core/images/ImagesLoaderWorker.h"
#include "core/managers/Singleton.h"

#include <array>
#include <string>

namespace qv {

// Downloads the pictures of lists, profiles and seats through four queues that take requests in turn.
class ImagesLoaderManager : public Singleton<ImagesLoaderManager> {
public:
    // Creates the workers; the first request does it too.
    void Init();

    // Replaces any earlier request for the target, whose callback then never runs. `setDefaultOnStart` hides the
    // target when its turn comes. The callback runs just before the picture is shown, even if the target is gone by
    // then; a failure leaves the target as it is.
    void LoadImg(const std::string& url, SpriteNormalizer* normalizer, bool disableCache = false,
                 bool setDefaultOnStart = false, ImagesLoaderWorker::Callback resultCallback = {});

private:
    static constexpr std::size_t _workersCount = 4;

    std::array<platform::Ref<ImagesLoaderWorker>, _workersCount> _workers;
    std::size_t _currentWorker = 0;
};

} // namespace qv
