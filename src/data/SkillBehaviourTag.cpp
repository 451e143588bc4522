#include "data/SkillBehaviourTag.h"

#include "saves/SaveChecks.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

bool SkillBehaviourTag::Has(TAG tag) const
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void SkillBehaviourTag::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::EnumList(archive, "tags", tags, &IsValidTag);
}

} // namespace Cindral::Dungeon::Data
