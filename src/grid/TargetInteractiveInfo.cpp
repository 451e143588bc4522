#include "grid/TargetInteractiveInfo.h"

#include "entities/INodeInteractive.h"
#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Grids {

namespace {

std::vector<glm::vec3> Centre(const Entities::INode* target)
{
    return target ? std::vector<glm::vec3>{target->GetCenterPosition()} : std::vector<glm::vec3>{};
}

} // namespace

TargetInteractiveInfo::TargetInteractiveInfo(Entities::INodeInteractive* target) : TargetInteractiveInfo(nullptr, target) {}

TargetInteractiveInfo::TargetInteractiveInfo(Entities::INodeSkillable* source, Entities::INodeInteractive* target)
    : TargetInfo(source, nullptr, target, Centre(target))
{
}

TargetInteractiveInfo::TargetInteractiveInfo(Entities::INodeSkillable* source, GridNode* searchNode,
                                       Entities::INodeInteractive* target, const std::vector<glm::vec3>& relativePoints)
    : TargetInfo(source, searchNode, target, relativePoints)
{
}

TargetInteractiveInfo::~TargetInteractiveInfo() = default;

} // namespace Cindral::Dungeon::Grids
