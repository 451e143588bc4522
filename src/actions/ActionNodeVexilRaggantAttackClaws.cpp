/*
 * Sets up the melee base with claws whose two sound slots share one event; the attack sequence
 * itself comes from the base.
 */
#include "actions/ActionNodeVexilRaggantAttackClaws.h"

namespace Cindral::Dungeon::Actions {

namespace {

constexpr const char* STRIKE = "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_RAGGANT_Attack_Melee";

} // namespace

ActionNodeVexilRaggantAttackClaws::ActionNodeVexilRaggantAttackClaws() : ActionINodeAttackMelee(Claws(STRIKE, STRIKE)) {}

} // namespace Cindral::Dungeon::Actions
