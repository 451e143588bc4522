#pragma once

#include "blackbox/ActionItem.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Actions {

// Lays the swarm's members out again around where the swarm stands (its cell's position when
// the cell lies on the path graph, else its object's, fixed when the action is made): every
// member is first put under its slot with its rotation zeroed, then all glide to that point
// plus their slot's offset over `duration` seconds. A slot without a member is skipped. No
// state changes.
class ActionNodeMiteRefreshPosition : public Blackbox::Actions::ActionItem<Entities::NodeMites*> {
public:
    ActionNodeMiteRefreshPosition(Entities::NodeMites* swarm, float duration);

    void ManageGameEffects() override {}
    void ManageSteps() override;

    const glm::vec3& GetMitePosition() const { return mitePosition; }

private:
    float duration;
    glm::vec3 mitePosition{0.0f};
};

} // namespace Cindral::Dungeon::Actions
