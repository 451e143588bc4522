#include "actions/AttackActionTypes.h"

#include "actions/ActionNodeForgewrightAttack.h"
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

namespace Cindral::Dungeon::Actions {

const Blackbox::ClassTable<IActionINodeAttack>& AttackActionTypes::Get()
{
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
        ActionNodeForgewrightAttackTalvicFlamer>("AttackActionTypes");
    return table;
}

} // namespace Cindral::Dungeon::Actions
