#pragma once

#include "platform/Engine.h"

#include <memory>
#include <vector>

namespace qv::platform {

class TweenNode;

// Owns the tweens that are in no sequence and moves them once a frame, oldest first.
class TweenRunner : public FrameService {
public:
    void Add(std::shared_ptr<TweenNode> node) { _nodes.push_back(std::move(node)); }
    void OnFrame(FramePhase phase) override;

private:
    std::vector<std::shared_ptr<TweenNode>> _nodes;
};

} // namespace qv::platform
