#include "entities/NodeVexilTurretData.h"

#include "entities/VexilTurret.h"
#include "data/ISkill.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilTurretData::Setup(VexilTurret* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    awakeLevel = value->awakeLevel;
    life = value->baseData->life;
    skills.Add(value->baseData->GetSkills());
    // A prop has no initialisation of its own: its skills are usable from the start.
    for (const auto& skill : skills.GetAllSkills()) {
        if (!skills.IsListed(skill)) skills.Enable(skill);
    }
}

void NodeVexilTurretData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeVexilTurretData*>(old);
    auto* to = dynamic_cast<NodeVexilTurretData*>(loaded);
    if (!from || !to) return;
    to->entity = from->entity;
    to->skills = from->skills;
}

void NodeVexilTurretData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("life", life);
    archive.Field("awakeLevel", awakeLevel);
}

} // namespace Cindral::Dungeon::Entities
