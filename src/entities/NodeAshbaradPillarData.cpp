#include "entities/NodeAshbaradPillarData.h"

#include "entities/AshbaradPillar.h"
#include "entities/INodeInteractive.h"
#include "data/ISkill.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeAshbaradPillarData::Setup(AshbaradPillar* value)
{
    if (!value) return;
    value->Setup();
    entity = value;
    nodeInterractives = value->nodeInterractives;
    life = value->baseData->life;
    skills.Add(value->baseData->GetSkills());
    // A prop has no initialisation of its own: its skills are usable from the start.
    for (const auto& skill : skills.GetAllSkills()) {
        if (!skills.IsListed(skill)) skills.Enable(skill);
    }
}

void NodeAshbaradPillarData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeAshbaradPillarData*>(old);
    auto* to = dynamic_cast<NodeAshbaradPillarData*>(loaded);
    if (!from || !to) return;
    to->entity = from->entity;
    to->skills = from->skills;
    to->nodeInterractives = from->nodeInterractives;
}

void NodeAshbaradPillarData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("life", life);
}

} // namespace Cindral::Dungeon::Entities
