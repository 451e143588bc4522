#include "actions/AttackActionTypes.h"

#include "actions/ActionNodeForgewrightAttack.h"
// Commander axes and manipulator arms, troop weapons
#include "actions/ActionNodeForgewrightAttackAxeLvl1.h"
#include "actions/ActionNodeForgewrightAttackAxeLvl2.h"
#include "actions/ActionNodeForgewrightAttackAxeLvl3.h"
#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl1.h"
#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl2.h"
#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl3.h"
#include "actions/ActionNodeForgewrightTendrachCombat.h"
#include "actions/ActionNodeForgewrightTendrachOthrin.h"
#include "actions/ActionNodeUlmarothRobotAttackCrushingBlow.h"
#include "actions/ActionNodeMorvaneThrandelAttackKeeningBlades.h"
#include "actions/ActionNodeHalvanniRangerAttackSurgeSword.h"
#include "actions/ActionNodeHalvanniVanguardAttackParalize.h"
#include "actions/ActionNodeHalvanniVanguardAttackShockGoad.h"
#include "actions/ActionNodeDrudgeAttackArmVice.h"
#include "actions/ActionNodeUlmarothRobotAttackBrazimorCombustor.h"
#include "actions/ActionNodeUlmarothRobotAttackBrazimorCombustor360.h"
#include "actions/ActionNodeBrulgothAttackTorsionCannon.h"
#include "actions/ActionNodeMorvaneInfiltratorAttackFlechetteBlaster.h"
#include "actions/ActionNodeHalvanniRangerAttackQuelliteRifle.h"
#include "actions/ActionNodeHalvanniRangerAttackDisableShot.h"
#include "actions/ActionNodeHalvanniVanguardAttackIsotrelCarbine.h"
#include "actions/ActionNodeHalvanniVanguardAttackRapidFire.h"

namespace Cindral::Dungeon::Actions {

const Blackbox::ClassTable<IActionINodeAttack>& AttackActionTypes::Get()
{
    static const auto table = Blackbox::ClassTable<IActionINodeAttack>::Of<
        ActionNodeForgewrightAttack,
        // Commander axes and manipulator arms, troop weapons
        ActionNodeForgewrightAttackAxeLvl1,
        ActionNodeForgewrightAttackAxeLvl2,
        ActionNodeForgewrightAttackAxeLvl3,
        ActionNodeForgewrightAttackAxeOthrinLvl1,
        ActionNodeForgewrightAttackAxeOthrinLvl2,
        ActionNodeForgewrightAttackAxeOthrinLvl3,
        ActionNodeForgewrightTendrachCombat,
        ActionNodeForgewrightTendrachOthrin,
        ActionNodeUlmarothRobotAttackCrushingBlow,
        ActionNodeMorvaneThrandelAttackKeeningBlades,
        ActionNodeHalvanniRangerAttackSurgeSword,
        ActionNodeHalvanniVanguardAttackParalize,
        ActionNodeHalvanniVanguardAttackShockGoad,
        ActionNodeDrudgeAttackArmVice,
        ActionNodeUlmarothRobotAttackBrazimorCombustor,
        ActionNodeUlmarothRobotAttackBrazimorCombustor360,
        ActionNodeBrulgothAttackTorsionCannon,
        ActionNodeMorvaneInfiltratorAttackFlechetteBlaster,
        ActionNodeHalvanniRangerAttackQuelliteRifle,
        ActionNodeHalvanniRangerAttackDisableShot,
        ActionNodeHalvanniVanguardAttackIsotrelCarbine,
        ActionNodeHalvanniVanguardAttackRapidFire>("AttackActionTypes");
    return table;
}

} // namespace Cindral::Dungeon::Actions
