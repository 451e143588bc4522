#include "data/DataTypes.h"

#include "data/Buff.h"
#include "data/BuffAutoCritical.h"
#include "data/BuffConstraintCindralTroops.h"
#include "data/BuffConstraintDrudge.h"
#include "data/BuffConstraintForgewright.h"
#include "data/BuffConstraintRaggant.h"
#include "data/BuffCriticalShot.h"
#include "data/BuffDamageMinimum.h"
#include "data/BuffDefensiveMatrix.h"
#include "data/BuffDisable.h"
#include "data/BuffDisarm.h"
#include "data/BuffEquipmentLimitUsePerTurn.h"
#include "data/BuffEscape.h"
#include "data/BuffI2LocAttributeCritical.h"
#include "data/BuffI2LocAttributeDamage.h"
#include "data/BuffI2LocAttributeMovementRangeMax.h"
#include "data/BuffI2LocItem.h"
#include "data/BuffIconData.h"
#include "data/BuffIgnoreArmor.h"
#include "data/BuffImmobilize.h"
#include "data/BuffKnockDown.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/BuffPlayer.h"
#include "data/BuffPlayerCognitionPerTurn.h"
#include "data/BuffPlayerOnly.h"
#include "data/BuffPlayerReduceCognition.h"
#include "data/BuffShield.h"
#include "data/BuffVessant.h"
// Trigger buffs.
#include "data/BuffAcid.h"
#include "data/BuffBurn.h"
#include "data/BuffCorruptedTechnologyAfterAttack.h"
#include "data/BuffIsotrelBullets.h"
#include "data/BuffCognitionPerKill.h"
#include "data/BuffCognitionPerTurn.h"
#include "data/BuffRepairPerTurn.h"
#include "data/BuffRepairPerTurnBeginTurn.h"
#include "data/BuffKnowledge.h"
#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"
#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "data/BuffMultiTask.h"
#include "data/BuffDeadScan.h"
#include "data/BuffGeneratorExplode.h"
#include "data/BuffGlimmartMark.h"
#include "data/BuffZorrikMovement.h"
#include "data/BuffVanthorn.h"
#include "data/BuffNoVessant.h"
#include "data/BuffUpdateHpMax.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
// Taunt, stealth, drone and conditional buffs.
#include "data/BuffAggro.h"
#include "data/BuffAggroTarget.h"
#include "data/BuffCogVesperinStealth.h"
#include "data/BuffOrbdroneAttack.h"
#include "data/BuffOrbdroneExtract.h"
#include "data/BuffOrbdroneRepair.h"
#include "data/BuffOrbdroneForgewrightBuff.h"
#include "data/BuffOrbdroneTroopBuff.h"
#include "data/BuffTraveller.h"
#include "data/BuffArdelionBuff.h"
// Description parameters read from trigger, taunt and matrix buffs.
#include "data/BuffI2LocBuffAcidDamage.h"
#include "data/BuffI2LocBuffBurnDamage.h"
#include "data/BuffI2LocBuffAggroArmorPhys.h"
#include "data/BuffI2LocBuffAggroArmorEner.h"
#include "data/BuffI2LocBuffAggroRange.h"
#include "data/BuffI2LocBuffDefensiveMatrix.h"
#include "data/BuffI2LocBuffKnowledgeCriticalUp.h"
#include "data/BuffI2LocBuffKnowledgeCriticalUpBonus.h"
#include "data/BuffI2LocBuffMorvaneThrandelCriticalUp.h"
#include "data/BuffI2LocBuffMorvaneThrandelCriticalUpBonus.h"
#include "data/BuffI2LocBuffMorvaneThrandelDamageUp.h"
#include "data/BuffI2LocBuffMorvaneThrandelDamageUpBonus.h"

namespace Cindral::Dungeon::Data {

namespace {

// The buff kinds (content assets, held copies saved in full).
using Buffs = DataTypes::Family<Buff, BuffEquipmentLimitUsePerTurn, BuffPlayer, BuffPlayerOnly, BuffPlayerReduceCognition,
                                BuffPlayerCognitionPerTurn, BuffDisable, BuffImmobilize, BuffDisarm, BuffKnockDown,
                                BuffEscape, BuffMorvaneInfiltratorStealth>;
// The kinds the hit formula reads on attackers and targets.
using HitBuffs = DataTypes::Family<BuffCriticalShot, BuffAutoCritical, BuffDamageMinimum, BuffIgnoreArmor, BuffVessant,
                                   BuffDefensiveMatrix, BuffShield>;
// Target constraints, written inside the buffs.
using Constraints = DataTypes::Family<BuffConstraintRaggant, BuffConstraintDrudge, BuffConstraintForgewright,
                                      BuffConstraintCindralTroops>;
// The description item and its parameters read from the buff.
using Descriptions = DataTypes::Family<BuffI2LocItem, BuffI2LocAttributeCritical, BuffI2LocAttributeDamage,
                                       BuffI2LocAttributeMovementRangeMax>;

// The trigger kinds: they hand out an effect task when their holder meets an event.
using TriggerBuffs =
    DataTypes::Family<BuffAcid, BuffBurn, BuffCorruptedTechnologyAfterAttack, BuffIsotrelBullets, BuffCognitionPerKill,
                      BuffCognitionPerTurn, BuffRepairPerTurn, BuffRepairPerTurnBeginTurn, BuffKnowledge,
                      BuffMorvaneThrandelCriticalUpAfterAttack, BuffMorvaneThrandelDamageUpAfterAttack,
                      BuffReanimationProtocolBeginTurn, BuffMultiTask, BuffDeadScan, BuffGeneratorExplode,
                      BuffGlimmartMark, BuffZorrikMovement, BuffVanthorn, BuffNoVessant, BuffUpdateHpMax,
                      BuffUpdateArmorEnergicalMax, BuffUpdateArmorPhysicalMax>;

// Taunts, the lent stealth, the drone's buffs and the buffs that test a commander's weapons.
using TauntDroneBuffs = DataTypes::Family<BuffAggro, BuffAggroTarget, BuffCogVesperinStealth, BuffOrbdroneAttack,
                                          BuffOrbdroneExtract, BuffOrbdroneRepair, BuffOrbdroneForgewrightBuff,
                                          BuffOrbdroneTroopBuff, BuffTraveller, BuffArdelionBuff>;

// The description parameters read from a field of a trigger, taunt or matrix buff.
using TriggerTauntDescriptions =
    DataTypes::Family<BuffI2LocBuffAcidDamage, BuffI2LocBuffBurnDamage, BuffI2LocBuffAggroArmorPhys,
                      BuffI2LocBuffAggroArmorEner, BuffI2LocBuffAggroRange, BuffI2LocBuffDefensiveMatrix,
                      BuffI2LocBuffKnowledgeCriticalUp, BuffI2LocBuffKnowledgeCriticalUpBonus,
                      BuffI2LocBuffMorvaneThrandelCriticalUp, BuffI2LocBuffMorvaneThrandelCriticalUpBonus,
                      BuffI2LocBuffMorvaneThrandelDamageUp, BuffI2LocBuffMorvaneThrandelDamageUpBonus>;

} // namespace

bool DataTypes::RegisterBuffContent(Brasswick::Engine::ContentRegistry& content)
{
    bool ok = Buffs::RegisterContent(content);
    ok = HitBuffs::RegisterContent(content) && ok;
    ok = Constraints::RegisterContent(content) && ok;
    ok = Descriptions::RegisterContent(content) && ok;
    // Trigger buffs.
    ok = TriggerBuffs::RegisterContent(content) && ok;
    // Taunt, stealth, drone and conditional buffs.
    ok = TauntDroneBuffs::RegisterContent(content) && ok;
    // Description parameters of trigger, taunt and matrix buffs.
    ok = TriggerTauntDescriptions::RegisterContent(content) && ok;
    ok = content.RegisterType<BuffIconData>("BuffIconData") && ok;
    return ok;
}

void DataTypes::RegisterBuffSaved(Brasswick::Engine::TypeRegistry& types)
{
    Buffs::RegisterSaved(types);
    HitBuffs::RegisterSaved(types);
    Constraints::RegisterSaved(types);
    Descriptions::RegisterSaved(types);
    // Trigger buffs.
    TriggerBuffs::RegisterSaved(types);
    // Taunt, stealth, drone and conditional buffs.
    TauntDroneBuffs::RegisterSaved(types);
    // Description parameters of trigger, taunt and matrix buffs.
    TriggerTauntDescriptions::RegisterSaved(types);
}

} // namespace Cindral::Dungeon::Data
