#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// Readies the commander model on the animator'\''s object.
class AnimViewerEventForgewrightInitialize : public AnimViewerEvent {
public:
    AnimViewerEventForgewrightInitialize() = default;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
};

} // namespace Cindral::Tools
