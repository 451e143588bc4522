#include "data/Skill.h"

#include "data/IAttributeConstraint.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

Skill::Skill() = default;
Skill::~Skill() = default;

void Skill::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("attributes", attributes);
    archive.Field("constraints", constraints);
}

} // namespace Cindral::Dungeon::Data
