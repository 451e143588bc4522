/*
 * Builds the one table of attack action classes and hands out a constant reference to it. The
 * classes are given as template arguments, so the list is fixed when the program is built and
 * nothing here adds or drops a class at run time. The first call to Get() makes the table under
 * the name "AttackActionTypes"; later calls return that same object. The table's base type is
 * IActionINodeAttack, the interface through which a new action is given its attacker and its
 * targets. The ActionNode includes bring in the classes the list names, so the includes and the
 * list have to change together.
 */
#include "actions/AttackActionTypes.h"

#include "actions/ActionNodeBrulgothAttackTorsionCannon.h"
#include "actions/ActionNodeDrudgeAttackArmVice.h"
#include "actions/ActionNodeForgewrightAttack.h"
#include "actions/ActionNodeForgewrightAttackAxeLvl1.h"
#include "actions/ActionNodeForgewrightAttackAxeLvl2.h"
#include "actions/ActionNodeForgewrightAttackAxeLvl3.h"
#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl1.h"
#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl2.h"
#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl3.h"
#include "actions/ActionNodeForgewrightAttackBrazimorCombustor.h"
#include "actions/ActionNodeForgewrightAttackGlarePistol.h"
#include "actions/ActionNodeForgewrightAttackGlarePistolOthrin.h"
#include "actions/ActionNodeForgewrightAttackGlimmartBlastPistol.h"
#include "actions/ActionNodeForgewrightAttackGlimmartBlaster.h"
#include "actions/ActionNodeForgewrightAttackGlimmartVipristle.h"
#include "actions/ActionNodeForgewrightAttackHeavyGlimmartBlaster.h"
#include "actions/ActionNodeForgewrightAttackHeavyGravCannon.h"
#include "actions/ActionNodeForgewrightAttackHeavyZephelRifle.h"
#include "actions/ActionNodeForgewrightAttackPlasmaCaliver.h"
#include "actions/ActionNodeForgewrightAttackPlasmaCulverin.h"
#include "actions/ActionNodeForgewrightAttackPyrelance.h"
#include "actions/ActionNodeForgewrightAttackRattlebore.h"
#include "actions/ActionNodeForgewrightAttackScathrilRay.h"
#include "actions/ActionNodeForgewrightAttackScorvaneBlaster.h"
#include "actions/ActionNodeForgewrightAttackScorvaneBlasterOthrin.h"
#include "actions/ActionNodeForgewrightAttackTalvicFlamer.h"
#include "actions/ActionNodeForgewrightAttackTorsionCannon.h"
#include "actions/ActionNodeForgewrightAttackZephelPistol.h"
#include "actions/ActionNodeForgewrightAttackZephelRifle.h"
#include "actions/ActionNodeForgewrightAttackZephelScourge.h"
#include "actions/ActionNodeForgewrightTendrachCombat.h"
#include "actions/ActionNodeForgewrightTendrachOthrin.h"
#include "actions/ActionNodeHalvanniRangerAttackDisableShot.h"
#include "actions/ActionNodeHalvanniRangerAttackQuelliteRifle.h"
#include "actions/ActionNodeHalvanniRangerAttackSurgeSword.h"
#include "actions/ActionNodeHalvanniVanguardAttackIsotrelCarbine.h"
#include "actions/ActionNodeHalvanniVanguardAttackParalize.h"
#include "actions/ActionNodeHalvanniVanguardAttackRapidFire.h"
#include "actions/ActionNodeHalvanniVanguardAttackShockGoad.h"
#include "actions/ActionNodeKyrathiBossMelee.h"
#include "actions/ActionNodeKyrathiDrudgeAttackArmVice.h"
#include "actions/ActionNodeMitesAttackFeederMandibles.h"
#include "actions/ActionNodeMitesHeal.h"
#include "actions/ActionNodeMorvaneInfiltratorAttackFlechetteBlaster.h"
#include "actions/ActionNodeMorvaneThrandelAttackKeeningBlades.h"
#include "actions/ActionNodeOrrivaxAttackFire.h"
#include "actions/ActionNodeUlmarothRobotAttackBrazimorCombustor.h"
#include "actions/ActionNodeUlmarothRobotAttackBrazimorCombustor360.h"
#include "actions/ActionNodeUlmarothRobotAttackCrushingBlow.h"
#include "actions/ActionNodeVexilCommonMelee.h"
#include "actions/ActionNodeVexilDeathlessNerrowAttackBayonet.h"
#include "actions/ActionNodeVexilDeathlessNerrowAttackNerrowBlaster.h"
#include "actions/ActionNodeVexilDeathlessNerrowAttackNerrowBlasterOverload.h"
#include "actions/ActionNodeVexilDeathlessZorrikAttackZorrikCarbine.h"
#include "actions/ActionNodeVexilHelmrikMelee.h"
#include "actions/ActionNodeVexilLordAshbaradMelee.h"
#include "actions/ActionNodeVexilLordAttackStaffOfEmbers.h"
#include "actions/ActionNodeVexilLordMorkhalMelee.h"
#include "actions/ActionNodeVexilLordQuthranMelee.h"
#include "actions/ActionNodeVexilLordQuthranRange.h"
#include "actions/ActionNodeVexilLordSethnarMelee.h"
#include "actions/ActionNodeVexilLordTirzhelMelee.h"
#include "actions/ActionNodeVexilLordVelkhorMelee.h"
#include "actions/ActionNodeVexilRaggantAttackClaws.h"
#include "actions/ActionNodeVexilRavagerAttackNerrowCannon.h"
#include "actions/ActionNodeVexilRavagerHeavyAttackNerrowCannon.h"
#include "actions/ActionNodeVexilSentinelMoteCasterMelee.h"
#include "actions/ActionNodeVexilSentinelMoteCasterRange.h"
#include "actions/ActionNodeVexilSentinelThalvernMelee.h"
#include "actions/ActionNodeVexilSentinelThalvernRange.h"
#include "actions/ActionNodeVexilSepulchanShield.h"
#include "actions/ActionNodeVexilSepulchanSpear.h"
#include "actions/ActionNodeVexilSorvethNeuralUnmaker.h"
#include "actions/ActionNodeVexilSpindrelCrawlithMelee.h"
#include "actions/ActionNodeVexilSpindrelRevenantMelee.h"
#include "actions/ActionNodeVexilSpindrelScythidMelee.h"
#include "actions/ActionNodeVexilSpindrelScythidRange.h"
#include "actions/ActionNodeVexilTurretAttack.h"
#include "actions/ActionNodeVexilTurretCrossAttackBottom.h"
#include "actions/ActionNodeVexilTurretCrossAttackLeft.h"
#include "actions/ActionNodeVexilTurretCrossAttackRight.h"
#include "actions/ActionNodeVexilTurretCrossAttackTop.h"
#include "actions/ActionNodeVexilUmbrathMelee.h"
#include "actions/ActionNodeVexilUmbrathRange.h"
#include "actions/ActionNodeVexilWarriorAttackBayonet.h"
#include "actions/ActionNodeVexilWarriorAttackNerrowShredder.h"
#include "actions/ActionNodeVexilWarriorAttackNerrowShredderOverload.h"

namespace Cindral::Dungeon::Actions {

// Needs no setup call: the table is made on demand, so this also works while static objects of
// other source files are still being initialised, whatever order they come in. If making the table
// throws, it counts as not made and the next call tries again. The result is constant, so callers
// can read the shared table but not change it through this reference. The reference stays good
// until static objects are destroyed at program end; destructors of other static objects should
// not count on it.
const Blackbox::ClassTable<IActionINodeAttack>& AttackActionTypes::Get()
{
    // Initialised once, even with several threads: those arriving during the first call wait for
    // it. Being static is also what makes returning a reference valid, as a plain local would be
    // gone after the return. A new attack class needs its header included and its name in this
    // list. The include alone compiles but leaves the class out of the table, and an undeclared
    // name does not compile. The group comments only sort the entries for the reader: the template
    // gets one flat list, so ActionNodeMitesHeal is passed in just as ActionNodeVexilCommonMelee
    // is. The last entry carries the closing bracket instead of a comma.
    static const auto table = Blackbox::ClassTable<IActionINodeAttack>::Of<
        ActionNodeForgewrightAttack,
        // The commanders' ranged weapons
        ActionNodeForgewrightAttackZephelPistol,
        ActionNodeForgewrightAttackZephelRifle,
        ActionNodeForgewrightAttackZephelScourge,
        ActionNodeForgewrightAttackHeavyZephelRifle,
        ActionNodeForgewrightAttackGlarePistol,
        ActionNodeForgewrightAttackGlarePistolOthrin,
        ActionNodeForgewrightAttackHeavyGravCannon,
        ActionNodeForgewrightAttackBrazimorCombustor,
        ActionNodeForgewrightAttackRattlebore,
        ActionNodeForgewrightAttackGlimmartBlastPistol,
        ActionNodeForgewrightAttackGlimmartVipristle,
        ActionNodeForgewrightAttackTorsionCannon,
        ActionNodeForgewrightAttackScorvaneBlaster,
        ActionNodeForgewrightAttackScorvaneBlasterOthrin,
        ActionNodeForgewrightAttackPlasmaCaliver,
        ActionNodeForgewrightAttackPlasmaCulverin,
        ActionNodeForgewrightAttackPyrelance,
        ActionNodeForgewrightAttackScathrilRay,
        ActionNodeForgewrightAttackGlimmartBlaster,
        ActionNodeForgewrightAttackHeavyGlimmartBlaster,
        ActionNodeForgewrightAttackTalvicFlamer,
        // The commanders' axes and manipulator arms
        ActionNodeForgewrightAttackAxeLvl1,
        ActionNodeForgewrightAttackAxeLvl2,
        ActionNodeForgewrightAttackAxeLvl3,
        ActionNodeForgewrightAttackAxeOthrinLvl1,
        ActionNodeForgewrightAttackAxeOthrinLvl2,
        ActionNodeForgewrightAttackAxeOthrinLvl3,
        ActionNodeForgewrightTendrachCombat,
        ActionNodeForgewrightTendrachOthrin,
        // The troops' weapons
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
        ActionNodeHalvanniVanguardAttackRapidFire,
        // The enemies' blows
        ActionNodeVexilCommonMelee,
        ActionNodeVexilSpindrelScythidMelee,
        ActionNodeVexilSpindrelCrawlithMelee,
        ActionNodeVexilSpindrelRevenantMelee,
        ActionNodeVexilUmbrathMelee,
        ActionNodeVexilHelmrikMelee,
        ActionNodeVexilSepulchanShield,
        ActionNodeVexilSepulchanSpear,
        ActionNodeVexilSentinelMoteCasterMelee,
        ActionNodeVexilSentinelThalvernMelee,
        ActionNodeVexilLordAttackStaffOfEmbers,
        ActionNodeVexilLordSethnarMelee,
        ActionNodeVexilLordQuthranMelee,
        ActionNodeVexilLordAshbaradMelee,
        ActionNodeVexilWarriorAttackBayonet,
        ActionNodeVexilDeathlessNerrowAttackBayonet,
        ActionNodeVexilRaggantAttackClaws,
        ActionNodeVexilLordTirzhelMelee,
        ActionNodeMitesAttackFeederMandibles,
        ActionNodeMitesHeal,
        // The enemies' shots
        ActionNodeVexilWarriorAttackNerrowShredder,
        ActionNodeVexilWarriorAttackNerrowShredderOverload,
        ActionNodeVexilDeathlessNerrowAttackNerrowBlaster,
        ActionNodeVexilDeathlessNerrowAttackNerrowBlasterOverload,
        ActionNodeVexilDeathlessZorrikAttackZorrikCarbine,
        ActionNodeVexilSpindrelScythidRange,
        ActionNodeVexilUmbrathRange,
        ActionNodeVexilSentinelMoteCasterRange,
        ActionNodeVexilSentinelThalvernRange,
        ActionNodeVexilLordQuthranRange,
        ActionNodeVexilSorvethNeuralUnmaker,
        ActionNodeVexilRavagerAttackNerrowCannon,
        ActionNodeVexilRavagerHeavyAttackNerrowCannon,
        // The bosses', the sect's and the turrets' attacks
        ActionNodeVexilLordVelkhorMelee,
        ActionNodeKyrathiBossMelee,
        ActionNodeVexilLordMorkhalMelee,
        ActionNodeKyrathiDrudgeAttackArmVice,
        ActionNodeOrrivaxAttackFire,
        ActionNodeVexilTurretAttack,
        ActionNodeVexilTurretCrossAttackTop,
        ActionNodeVexilTurretCrossAttackRight,
        ActionNodeVexilTurretCrossAttackBottom,
        ActionNodeVexilTurretCrossAttackLeft>("AttackActionTypes");
    // Gives out the object itself and not a copy: two calls yield the same address, so a caller
    // may keep the reference instead of calling again. A caller should bind it with "const auto&",
    // because plain "auto" asks for a separate table of its own. After the first call, all that
    // happens before this line is the check that the static is already initialised.
    return table;
}

} // namespace Cindral::Dungeon::Actions
