/*
 * Accepts every target, null included, because the argument is never looked at.
 */
#include "data/SkillNerrowBlasterOverloadInfo.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillNerrowBlasterOverloadInfo::CanTarget(Entities::INodeDestroyable* /*target*/) const
{
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
