/*
 * Declares skill text values that differ only in their template arguments: the inner one names the
 * buff type to look for among the buffs given at set-up, the next one the member of that buff to
 * show. The bodies are empty because the base classes do the lookup and the writing. Where a skill
 * gives several buffs of one type, the first is the one read. A class fixes the source of the
 * number but not its place in the text, which comes from the `paramName` of each instance.
 */
#pragma once

#include "data/BuffArmorBreaker.h"
#include "data/BuffCogVesperinStealth.h"
#include "data/BuffCognitionPerKill.h"
#include "data/BuffCognitionPerTurn.h"
#include "data/BuffCorruptedTechnologyAfterAttack.h"
#include "data/BuffEnhancedBrainCanister.h"
#include "data/BuffEnhancedPrismShield.h"
#include "data/BuffEnhancedRepair.h"
#include "data/BuffEnhancedSanctusCanister.h"
#include "data/BuffEnhancedScanner.h"
#include "data/BuffFastXP.h"
#include "data/BuffFleshProtocol.h"
#include "data/BuffIsotrelBullets.h"
#include "data/BuffKnowledge.h"
#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"
#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"
#include "data/BuffOrbdroneAttack.h"
#include "data/BuffOrbdroneForgewrightBuff.h"
#include "data/BuffOrbdroneRepair.h"
#include "data/BuffOrbdroneTroopBuff.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "data/BuffRepairPerTurn.h"
#include "data/BuffRepairPerTurnBeginTurn.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "data/SkillI2LocBuffField.h"
#include "data/SkillI2LocOwnerBuffableInitialize.h"

namespace Cindral::Dungeon::Attacks {

// The skill text values read from one field of a passive buff the skill gives its owner, as
// integers (the troop buff's move as a real; the extraction cap has a file of its own).
class SkillI2LocOwnerBuffableInitializeArmorBreakerEnergy : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffArmorBreaker>, &Data::BuffArmorBreaker::energyDecrease> {};
// Shares its buff type with the energy class above, so one armor breaker buff can feed two
// parameters of a line. The two entries then need different names, such as 10 for {[ARMOR_PHYS]}
// and 11 for {[ARMOR_ENER]}.
class SkillI2LocOwnerBuffableInitializeArmorBreakerPhysical : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffArmorBreaker>, &Data::BuffArmorBreaker::physicalDecrease> {};
class SkillI2LocOwnerBuffableInitializeCognitionPerKill : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffCognitionPerKill>, &Data::BuffCognitionPerKill::cpPerKill> {};
class SkillI2LocOwnerBuffableInitializeCognitionPerTurn : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffCognitionPerTurn>, &Data::BuffCognitionPerTurn::pointPerTurn> {};
// Nothing in the class ties it to the CRITICAL parameter: an instance whose `paramName` is not set
// keeps the default 0 and fills {[HEAL]}, while 18 fills {[CRITICAL]}.
class SkillI2LocOwnerBuffableInitializeCogVesperinCritical : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffCogVesperinStealth>, &Data::BuffCogVesperinStealth::criticalBonus> {};
class SkillI2LocOwnerBuffableInitializeCorruptedTechnologyDamage : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffCorruptedTechnologyAfterAttack>, &Data::BuffCorruptedTechnologyAfterAttack::damagePerAttack> {};
// The cooldown classes for the canisters, the prism shield, the repair and the scanner show the
// reduction held by the enhancing buff, not the cooldown that results. With a reduction of 1 on a
// skill that waits 4 turns, the number shown is 1, so the term has to be worded as a reduction.
class SkillI2LocOwnerBuffableInitializeEnhancedBrainCanisterCooldown : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffEnhancedBrainCanister>, &Data::BuffEnhancedBrainCanister::cooldownReduction> {};
class SkillI2LocOwnerBuffableInitializeEnhancedPrismShieldCooldown : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffEnhancedPrismShield>, &Data::BuffEnhancedPrismShield::cooldownReduction> {};
// Reads the same buff type as the class above but another field. `strength` is also what
// SkillI2LocOwnerBuffableShield adds to a shield's amount, so a change to its meaning affects both
// texts.
class SkillI2LocOwnerBuffableInitializeEnhancedPrismShieldStrength : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffEnhancedPrismShield>, &Data::BuffEnhancedPrismShield::strength> {};
class SkillI2LocOwnerBuffableInitializeEnhancedRepairCooldown : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffEnhancedRepair>, &Data::BuffEnhancedRepair::cooldownReduction> {};
class SkillI2LocOwnerBuffableInitializeEnhancedRepairHeal : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffEnhancedRepair>, &Data::BuffEnhancedRepair::healIncrease> {};
class SkillI2LocOwnerBuffableInitializeEnhancedSanctusCanisterCooldown : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffEnhancedSanctusCanister>, &Data::BuffEnhancedSanctusCanister::cooldownReduction> {};
class SkillI2LocOwnerBuffableInitializeEnhancedScannerCooldown : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffEnhancedScanner>, &Data::BuffEnhancedScanner::cooldownReduction> {};
// The field is a percentage to add, so 10 stands for ten percent more and not for a factor of ten.
class SkillI2LocOwnerBuffableInitializeFastXP : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffFastXP>, &Data::BuffFastXP::xpPercentToAdd> {};
class SkillI2LocOwnerBuffableInitializeFleshProtocolDamage : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffFleshProtocol>, &Data::BuffFleshProtocol::nbDamage> {};
// The field is a rate per missing hit point, so the number shown does not depend on how wounded
// the owner is when the text is read.
class SkillI2LocOwnerBuffableInitializeKnowledge : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffKnowledge>, &Data::BuffKnowledge::criticalPerMissingHp> {};
class SkillI2LocOwnerBuffableInitializeIsotrelBullets : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffIsotrelBullets>, &Data::BuffIsotrelBullets::damagePerAttack> {};
class SkillI2LocOwnerBuffableInitializeReanimationProtocolHeal : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffReanimationProtocolBeginTurn>, &Data::BuffReanimationProtocolBeginTurn::reanimationHeal> {};
class SkillI2LocOwnerBuffableInitializeRepairPerTurn : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffRepairPerTurn>, &Data::BuffRepairPerTurn::pointPerTurn> {};
// The field has the same name as in the class above, but the buff type looked for is a different
// one. Choose between the two by the buff the skill really lists, since a lookup that finds no
// buff of its type has nothing to show.
class SkillI2LocOwnerBuffableInitializeRepairPerTurnBeginTurn : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffRepairPerTurnBeginTurn>, &Data::BuffRepairPerTurnBeginTurn::pointPerTurn> {};
class SkillI2LocOwnerBuffableInitializeThrandelCriticalUp : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffMorvaneThrandelCriticalUpAfterAttack>, &Data::BuffMorvaneThrandelCriticalUpAfterAttack::criticalUpAfterAttack> {};
class SkillI2LocOwnerBuffableInitializeThrandelDamageUp : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffMorvaneThrandelDamageUpAfterAttack>, &Data::BuffMorvaneThrandelDamageUpAfterAttack::damageUpAfterAttack> {};
class SkillI2LocOwnerBuffableInitializeUpdateEnergicalArmor : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffUpdateArmorEnergicalMax>, &Data::BuffUpdateArmorEnergicalMax::armorEnergical> {};
// The physical maximum is held in a field called `armorMelee`, while the energy buff above uses
// `armorEnergical`; the names do not follow one pattern.
class SkillI2LocOwnerBuffableInitializeUpdatePhysicalArmor : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffUpdateArmorPhysicalMax>, &Data::BuffUpdateArmorPhysicalMax::armorMelee> {};
// From here on the member given is a getter instead of a data field, so the number shown is
// whatever the buff's method returns at the time of reading.
class SkillI2LocOwnerBuffableInitializeOrbdroneAttack : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffOrbdroneAttack>, &Data::BuffOrbdroneAttack::GetNbDamage> {};
class SkillI2LocOwnerBuffableInitializeOrbdroneRepairArmEner : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffOrbdroneRepair>, &Data::BuffOrbdroneRepair::GetNbArmorEner> {};
// Pairs with the energy class above on the same repair buff. Each calls its own getter, so a line
// that shows both amounts needs one entry of each class.
class SkillI2LocOwnerBuffableInitializeOrbdroneRepairArmPhys : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffOrbdroneRepair>, &Data::BuffOrbdroneRepair::GetNbArmorPhys> {};
class SkillI2LocOwnerBuffableInitializeOrbdroneForgewrightBuff : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffOrbdroneForgewrightBuff>, &Data::BuffOrbdroneForgewrightBuff::GetNbDmg> {};
// The getter has the same name as in the forgewright class above but belongs to another buff type,
// so the two are not interchangeable.
class SkillI2LocOwnerBuffableInitializeOrbdroneTroopBuff : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffOrbdroneTroopBuff>, &Data::BuffOrbdroneTroopBuff::GetNbDmg> {};
class SkillI2LocOwnerBuffableInitializeOrbdroneTroopBuffCritical : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffOrbdroneTroopBuff>, &Data::BuffOrbdroneTroopBuff::GetNbCritical> {};
// The final `true` asks for the real format instead of the integer one used by the other classes
// here. Dropping it would still compile but would show a move such as 1.5 as an integer.
class SkillI2LocOwnerBuffableInitializeOrbdroneTroopBuffMove : public SkillI2LocBuffField<SkillI2LocOwnerBuffableInitialize<Data::BuffOrbdroneTroopBuff>, &Data::BuffOrbdroneTroopBuff::GetNbMove, true> {};

} // namespace Cindral::Dungeon::Attacks
