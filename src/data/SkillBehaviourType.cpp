/*
 * Searches a skill's list of use kinds and serializes that list with IsValidType as the test for
 * each entry.
 */
#include "data/SkillBehaviourType.h"

#include "saves/SaveChecks.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

bool SkillBehaviourType::Is(TYPE type) const
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

void SkillBehaviourType::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::EnumList(archive, "types", types, &IsValidType);
}

} // namespace Cindral::Dungeon::Data
