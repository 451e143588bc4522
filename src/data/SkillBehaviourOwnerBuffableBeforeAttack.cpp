/*
 * Passes the buff list through SaveChecks instead of a plain Field, because each element must be
 * present.
 */
#include "data/SkillBehaviourOwnerBuffableBeforeAttack.h"

#include "data/Buff.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

void SkillBehaviourOwnerBuffableBeforeAttack::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Items(archive, "buffs", buffs);
}

} // namespace Cindral::Dungeon::Data
