#include "data/SkillBehaviourVessant.h"

#include "data/Skill.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

SkillBehaviourVessant::SkillBehaviourVessant() = default;
SkillBehaviourVessant::~SkillBehaviourVessant() = default;

void SkillBehaviourVessant::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Required(archive, "baseSkill", baseSkill);
    Saves::SaveChecks::Required(archive, "vessantSkill", vessantSkill);
}

} // namespace Cindral::Dungeon::Data
