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
#include "data/BuffArmorBreaker.h"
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

namespace Cindral::Dungeon::Data {

namespace {

// The buff kinds (content assets, held copies saved in full).
using Buffs = DataTypes::Family<Buff, BuffEquipmentLimitUsePerTurn, BuffPlayer, BuffPlayerOnly, BuffPlayerReduceCognition,
                                BuffPlayerCognitionPerTurn, BuffDisable, BuffImmobilize, BuffDisarm, BuffKnockDown,
                                BuffEscape, BuffMorvaneInfiltratorStealth>;
// The kinds the hit formula reads on attackers and targets.
using HitBuffs = DataTypes::Family<BuffCriticalShot, BuffAutoCritical, BuffDamageMinimum, BuffIgnoreArmor, BuffVessant,
                                   BuffDefensiveMatrix, BuffShield, BuffArmorBreaker>;
// Target constraints, written inside the buffs.
using Constraints = DataTypes::Family<BuffConstraintRaggant, BuffConstraintDrudge, BuffConstraintForgewright,
                                      BuffConstraintCindralTroops>;
// The description item and its parameters read from the buff.
using Descriptions = DataTypes::Family<BuffI2LocItem, BuffI2LocAttributeCritical, BuffI2LocAttributeDamage,
                                       BuffI2LocAttributeMovementRangeMax>;

} // namespace

bool DataTypes::RegisterBuffContent(Brasswick::Engine::ContentRegistry& content)
{
    bool ok = Buffs::RegisterContent(content);
    ok = HitBuffs::RegisterContent(content) && ok;
    ok = Constraints::RegisterContent(content) && ok;
    ok = Descriptions::RegisterContent(content) && ok;
    ok = content.RegisterType<BuffIconData>("BuffIconData") && ok;
    return ok;
}

void DataTypes::RegisterBuffSaved(Brasswick::Engine::TypeRegistry& types)
{
    Buffs::RegisterSaved(types);
    HitBuffs::RegisterSaved(types);
    Constraints::RegisterSaved(types);
    Descriptions::RegisterSaved(types);
}

} // namespace Cindral::Dungeon::Data
