/*
 * Passes the shared melee attack this unit's own blade sound and an impact effect of its own;
 * nothing else differs.
 */
#include "actions/ActionNodeVexilSpindrelCrawlithMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilSpindrelCrawlithMelee::ActionNodeVexilSpindrelCrawlithMelee() : ActionINodeAttackMelee(Blade("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_Crawlith", &Brasswick::Libraries::VFXLibrary::impactVexilCrawlith)) {}

} // namespace Cindral::Dungeon::Actions
