#pragma once

#include "tools/AnimViewerEvent.h"

#include <string>
#include <vector>

namespace Cindral::Tools {

// A death animation; on a model that can be revived it dissolves for 2 s and comes back.
// Field: "name".
class AnimViewerEventSimpleDeath : public AnimViewerEvent {
public:
    AnimViewerEventSimpleDeath() = default;
    AnimViewerEventSimpleDeath(std::string showName, std::string name);

    std::string name;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Tools
