#include "grid/TargetBuffableInfo.h"

#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Grids {

namespace {

std::vector<glm::vec3> Centre(const Entities::INode* target)
{
    return target ? std::vector<glm::vec3>{target->GetCenterPosition()} : std::vector<glm::vec3>{};
}

} // namespace

TargetBuffableInfo::TargetBuffableInfo(Entities::INodeBuffable* target) : TargetBuffableInfo(nullptr, target) {}

TargetBuffableInfo::TargetBuffableInfo(Entities::INodeSkillable* source, Entities::INodeBuffable* target)
    : TargetInfo(source, nullptr, target, Centre(target))
{
}

TargetBuffableInfo::TargetBuffableInfo(Entities::INodeSkillable* source, GridNode* searchNode,
                                       Entities::INodeBuffable* target, const std::vector<glm::vec3>& relativePoints)
    : TargetInfo(source, searchNode, target, relativePoints)
{
}

TargetBuffableInfo::~TargetBuffableInfo() = default;

} // namespace Cindral::Dungeon::Grids
