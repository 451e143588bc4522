#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// Collects the attachment points of the node'\''s renderer again.
class AnimViewerEventForgewrightRefreshPoints : public AnimViewerEvent {
public:
    AnimViewerEventForgewrightRefreshPoints() = default;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
};

} // namespace Cindral::Tools
