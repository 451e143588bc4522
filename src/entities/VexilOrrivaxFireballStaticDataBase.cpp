/*
 * Archives the static fireball's authored skills, extends its skill instances from them on
 * creation, and exposes those instances as a sequence.
 */
#include "entities/VexilOrrivaxFireballStaticDataBase.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/DefinitionSkills.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

VexilOrrivaxFireballStaticDataBase::VexilOrrivaxFireballStaticDataBase() = default;
VexilOrrivaxFireballStaticDataBase::~VexilOrrivaxFireballStaticDataBase() = default;

void VexilOrrivaxFireballStaticDataBase::OnCreated()
{
    skillInstances = DefinitionSkills::Append(skillInstances, skills, Describe());
}

LiveSequence<std::shared_ptr<Data::ISkill>> VexilOrrivaxFireballStaticDataBase::GetSkills() const
{
    // The lambda holds this, not a copy of the list, so the definition must outlive any use of it.
    return LiveSequence<std::shared_ptr<Data::ISkill>>([this] { return skillInstances; });
}

void VexilOrrivaxFireballStaticDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityDataBase::Serialize(archive);
    archive.Field("skills", skills);
    // Runs after the field is filled, so it checks the skills just read.
    if (archive.IsReading()) DefinitionSkills::RequireNoNull(archive, skills, "skills");
}

} // namespace Cindral::Dungeon::Entities
