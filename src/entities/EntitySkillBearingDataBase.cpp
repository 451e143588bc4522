/*
 * Turns a definition's skill assets into run-time skills and hands these out as a lazy sequence;
 * the assets are saved, the run-time skills are not.
 */
#include "entities/EntitySkillBearingDataBase.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/DefinitionSkills.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

EntitySkillBearingDataBase::EntitySkillBearingDataBase() = default;
EntitySkillBearingDataBase::~EntitySkillBearingDataBase() = default;

void EntitySkillBearingDataBase::OnCreated()
{
    // The result replaces the list only once Append has returned, so an exception from it leaves
    // the old list in place.
    skillInstances = DefinitionSkills::Append(skillInstances, skills, Describe());
}

LiveSequence<std::shared_ptr<Data::ISkill>> EntitySkillBearingDataBase::GetSkills() const
{
    // The lambda holds a bare this, so the sequence must not be used after the definition is gone.
    return LiveSequence<std::shared_ptr<Data::ISkill>>([this] { return skillInstances; });
}

void EntitySkillBearingDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    EntityDataBase::Serialize(archive);
    archive.Field("skills", skills);
    if (archive.IsReading()) DefinitionSkills::RequireNoNull(archive, skills, "skills");
}

} // namespace Cindral::Dungeon::Entities
