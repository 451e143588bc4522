/*
 * Defines just the destructor; the shot itself is inherited from the rifle.
 */
#include "actions/ActionNodeHalvanniRangerAttackDisableShot.h"

namespace Cindral::Dungeon::Actions {

ActionNodeHalvanniRangerAttackDisableShot::~ActionNodeHalvanniRangerAttackDisableShot() = default;

} // namespace Cindral::Dungeon::Actions
