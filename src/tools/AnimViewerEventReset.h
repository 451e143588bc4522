#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// Puts the animator back to its defaults and has the entity insert its afterReset list.
class AnimViewerEventReset : public AnimViewerEvent {
public:
    AnimViewerEventReset() = default;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
};

} // namespace Cindral::Tools
