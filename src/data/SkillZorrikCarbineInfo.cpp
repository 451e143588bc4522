/*
 * Accepts whatever destroyable is passed, null included, because the target is never read.
 */
#include "data/SkillZorrikCarbineInfo.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillZorrikCarbineInfo::CanTarget(Entities::INodeDestroyable* /*target*/) const
{
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
