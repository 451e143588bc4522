/*
 * Defines the destructor of the abstract range modifier out of line.
 */
#include "data/SkillBehaviourTargetInfoModifierRange.h"

namespace Cindral::Dungeon::Data {

SkillBehaviourTargetInfoModifierRange::~SkillBehaviourTargetInfoModifierRange() = default;

} // namespace Cindral::Dungeon::Data
