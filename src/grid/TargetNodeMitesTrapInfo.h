#pragma once

#include "entities/NodeMitesTrap.h"
#include "grid/TargetInfo.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Grids {

// A swarm trap a swarm heads for.
class TargetNodeMitesTrapInfo : public TargetInfo<Entities::INodeSkillable, Entities::NodeMitesTrap> {
public:
    // Aimed at the trap's position.
    TargetNodeMitesTrapInfo(Entities::INodeSkillable* source, Entities::NodeMitesTrap* target);
    TargetNodeMitesTrapInfo(Entities::INodeSkillable* source, Entities::NodeMitesTrap* target,
                            const std::vector<glm::vec3>& relativePoints);
    ~TargetNodeMitesTrapInfo() override;
};

} // namespace Cindral::Dungeon::Grids
