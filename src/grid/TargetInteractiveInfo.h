#pragma once

#include "grid/TargetInfo.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
class INodeSkillable;
}

namespace Cindral::Dungeon::Grids {

// A map object a unit acts on.
class TargetInteractiveInfo : public TargetInfo<Entities::INodeSkillable, Entities::INodeInteractive> {
public:
    // Without a source, or from one: aimed at the target's centre position.
    explicit TargetInteractiveInfo(Entities::INodeInteractive* target);
    TargetInteractiveInfo(Entities::INodeSkillable* source, Entities::INodeInteractive* target);
    TargetInteractiveInfo(Entities::INodeSkillable* source, GridNode* searchNode, Entities::INodeInteractive* target,
                       const std::vector<glm::vec3>& relativePoints);
    ~TargetInteractiveInfo() override;
};

} // namespace Cindral::Dungeon::Grids
