#pragma once

#include "grid/TargetInfo.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class INodeSkillable;
}

namespace Cindral::Dungeon::Grids {

// A buff carrier a buff is aimed at.
class TargetBuffableInfo : public TargetInfo<Entities::INodeSkillable, Entities::INodeBuffable> {
public:
    // Without a source, or from one: aimed at the target's centre position.
    explicit TargetBuffableInfo(Entities::INodeBuffable* target);
    TargetBuffableInfo(Entities::INodeSkillable* source, Entities::INodeBuffable* target);
    TargetBuffableInfo(Entities::INodeSkillable* source, GridNode* searchNode, Entities::INodeBuffable* target,
                       const std::vector<glm::vec3>& relativePoints);
    ~TargetBuffableInfo() override;
};

} // namespace Cindral::Dungeon::Grids
