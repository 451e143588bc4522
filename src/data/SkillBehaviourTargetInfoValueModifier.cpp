/*
 * Defines the destructor of the abstract value modifier out of line.
 */
#include "data/SkillBehaviourTargetInfoValueModifier.h"

namespace Cindral::Dungeon::Data {

SkillBehaviourTargetInfoValueModifier::~SkillBehaviourTargetInfoValueModifier() = default;

} // namespace Cindral::Dungeon::Data
