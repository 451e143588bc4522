#include "data/Skill.h"

#include "data/IAttributeConstraint.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

Skill::Skill() = default;
Skill::~Skill() = default;

void Skill::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("tag", tag);
    archive.Field("skillType", type);
    archive.Field("attributes", attributes);
    archive.Field("constraints", constraints);
}

} // namespace Cindral::Dungeon::Data
