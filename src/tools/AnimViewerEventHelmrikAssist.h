#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// The assist dissolve: out and back in 0.4 s each.
class AnimViewerEventHelmrikAssist : public AnimViewerEvent {
public:
    AnimViewerEventHelmrikAssist() = default;
    explicit AnimViewerEventHelmrikAssist(std::string showName);

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
};

} // namespace Cindral::Tools
