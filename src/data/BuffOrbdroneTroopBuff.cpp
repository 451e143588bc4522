/*
 * Lends three modifiers, for damage, movement and critical chance, each made once and then shared
 * by all buffs of this class. The getters pass their slot, number and GUID to Lent, which does the
 * making. The slots fill independently, so the three may come from different buffs. A buff's own
 * numbers and GUIDs are what copies and saves carry.
 */
#include "data/BuffOrbdroneTroopBuff.h"

#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeMovementRangeMax.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

namespace {

// Class-wide for the run.
std::shared_ptr<AttributeDamage> lentDamage;
std::shared_ptr<AttributeMovementRangeMax> lentMovement;
std::shared_ptr<AttributeCritical> lentCritical;

// The value and GUID count only while the slot is empty. If nbDmg 3 asks first and nbDmg 5 later,
// the second call returns the modifier of 3 unchanged. The slot is filled last, once the type and
// GUID are set.
template <class T>
const std::shared_ptr<T>& Lent(std::shared_ptr<T>& slot, float value, const Brasswick::Engine::Guid& guid)
{
    if (!slot) {
        auto made = std::make_shared<T>(value);
        made->SetType(Attribute::TYPE::ADD);
        made->SetGuid(guid);
        slot = std::move(made);
    }
    return slot;
}

} // namespace

std::shared_ptr<AttributeDamage> BuffOrbdroneTroopBuff::GetAttributeDamage() const
{
    return Lent(lentDamage, static_cast<float>(nbDmg), dmgGuid);
}

std::shared_ptr<AttributeMovementRangeMax> BuffOrbdroneTroopBuff::GetAttributeMovement() const
{
    return Lent(lentMovement, nbMove, moveGuid);
}

std::shared_ptr<AttributeCritical> BuffOrbdroneTroopBuff::GetAttributeCritical() const
{
    return Lent(lentCritical, static_cast<float>(nbCritical), criticalGuid);
}

void BuffOrbdroneTroopBuff::ResetClassWideForTests()
{
    lentDamage.reset();
    lentMovement.reset();
    lentCritical.reset();
}

std::shared_ptr<Buff> BuffOrbdroneTroopBuff::Clone() const
{
    auto copy = std::static_pointer_cast<BuffOrbdroneTroopBuff>(Buff::Clone());
    copy->nbDmg = nbDmg;
    // The GUIDs are copied, not made anew, so whichever copy of a buff asks first, the lent
    // modifiers get the same ones.
    copy->dmgGuid = dmgGuid;
    copy->nbMove = nbMove;
    copy->moveGuid = moveGuid;
    copy->nbCritical = nbCritical;
    copy->criticalGuid = criticalGuid;
    return copy;
}

void BuffOrbdroneTroopBuff::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("nbDmg", nbDmg);
    archive.Field("dmgGuid", dmgGuid);
    archive.Field("nbMove", nbMove);
    archive.Field("moveGuid", moveGuid);
    archive.Field("nbCritical", nbCritical);
    archive.Field("criticalGuid", criticalGuid);
}

} // namespace Cindral::Dungeon::Data
