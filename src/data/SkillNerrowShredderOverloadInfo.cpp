/*
 * Accepts every target, null included, because the argument is never looked at.
 */
#include "data/SkillNerrowShredderOverloadInfo.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillNerrowShredderOverloadInfo::CanTarget(Entities::INodeDestroyable* /*target*/) const
{
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
