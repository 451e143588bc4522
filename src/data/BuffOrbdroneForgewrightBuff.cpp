/*
 * Makes the damage modifier once and hands the same object to later callers, whichever buff asks.
 * The slot is file-level, so clones share it; a copy or a save carries nbDmg and not the modifier.
 */
#include "data/BuffOrbdroneForgewrightBuff.h"

#include "data/AttributeDamage.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

namespace {

// Class-wide for the run.
std::shared_ptr<AttributeDamage> lentDamage;

} // namespace

std::shared_ptr<AttributeDamage> BuffOrbdroneForgewrightBuff::GetAttributeDamage()
{
    // If a buff with nbDmg 3 asks first and one with 5 asks next, both get the modifier of 3,
    // under the first buff's GUID.
    if (!lentDamage) {
        auto made = std::make_shared<AttributeDamage>(static_cast<float>(nbDmg));
        made->SetType(Attribute::TYPE::ADD);
        made->SetGuid(GetGuid());
        lentDamage = std::move(made);
    }
    return lentDamage;
}

void BuffOrbdroneForgewrightBuff::ResetClassWideForTests() { lentDamage.reset(); }

std::shared_ptr<Buff> BuffOrbdroneForgewrightBuff::Clone() const
{
    auto copy = std::static_pointer_cast<BuffOrbdroneForgewrightBuff>(Buff::Clone());
    copy->nbDmg = nbDmg;
    return copy;
}

void BuffOrbdroneForgewrightBuff::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("nbDmg", nbDmg);
}

} // namespace Cindral::Dungeon::Data
