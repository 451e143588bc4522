#include "grid/TargetNodeMitesTrapInfo.h"

#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Grids {

TargetNodeMitesTrapInfo::TargetNodeMitesTrapInfo(Entities::INodeSkillable* source, Entities::NodeMitesTrap* target)
    : TargetNodeMitesTrapInfo(source, target,
                              target ? std::vector<glm::vec3>{target->GetPosition()} : std::vector<glm::vec3>{})
{
}

TargetNodeMitesTrapInfo::TargetNodeMitesTrapInfo(Entities::INodeSkillable* source, Entities::NodeMitesTrap* target,
                                                 const std::vector<glm::vec3>& relativePoints)
    : TargetInfo(source, nullptr, target, relativePoints)
{
}

TargetNodeMitesTrapInfo::~TargetNodeMitesTrapInfo() = default;

} // namespace Cindral::Dungeon::Grids
