/*
 * Finds the equipment slot through the back reference to the skill and serializes the counters.
 * The reference is not saved, so until Initialize or Load sets it the slot reads NONE.
 */
#include "data/SkillData.h"

#include "data/IEquipment.h"
#include "data/IEquipmentInfo.h"
#include "data/ISkill.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

Hub::SLOT SkillData::GetEquipmentSlot() const
{
    IEquipment* equipment = skill ? skill->GetEquipment() : nullptr;
    return equipment ? equipment->GetInfo().Slot() : Hub::SLOT::NONE;
}

void SkillData::Serialize(Brasswick::Engine::Archive& archive)
{
    // These strings are the saved names: after a rename, older saves would leave the counter at
    // its start value.
    archive.Field("nbUse", nbUse);
    archive.Field("nbUseInTurn", nbUseInTurn);
    archive.Field("nbUseInFight", nbUseInFight);
    archive.Field("nbUseTotal", nbUseTotal);
    archive.Field("nbCognitionPointSpent", nbCognitionPointSpent);
    archive.Field("cooldown", cooldown);
    archive.Field("hasOpportunityAttack", hasOpportunityAttack);
}

} // namespace Cindral::Dungeon::Data
