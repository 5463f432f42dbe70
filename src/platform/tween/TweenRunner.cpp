#include "platform/tween/TweenRunner.h"

#include "platform/tween/TweenNode.h"

namespace qv::platform {

void TweenRunner::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Animate)
        return;
    // Tweens that callbacks add first move in the next frame.
    for (std::size_t i = 0, count = _nodes.size(); i < count; ++i)
        if (!_nodes[i]->IsNested())
            _nodes[i]->Tick();
    std::erase_if(_nodes, [](const auto& node) { return node->IsNested() || !node->IsAlive(); });
}

} // namespace qv::platform
