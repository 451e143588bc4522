#include "entities/NodeVexilOrrivaxFireballStaticData.h"

#include "entities/VexilOrrivaxFireballStatic.h"
#include "data/ISkill.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilOrrivaxFireballStaticData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeVexilOrrivaxFireballStaticData*>(old);
    auto* to = dynamic_cast<NodeVexilOrrivaxFireballStaticData*>(loaded);
    if (!from || !to) return;
    to->entity = from->entity;
    to->skills = from->skills;
}

void NodeVexilOrrivaxFireballStaticData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("attributes", attributes);
    archive.Field("life", life);
    archive.Field("inMainLumivellRange", inMainLumivellRange);
    archive.Field("inWeakLumivellRange", inWeakLumivellRange);
    archive.Field("hasBeenInMainLumivell", hasBeenInMainLumivell);
    archive.Field("hasBeenInWeakLumivell", hasBeenInWeakLumivell);
    archive.Field("awakeLevel", awakeLevel);
}

void NodeVexilOrrivaxFireballStaticData::Setup(VexilOrrivaxFireballStatic* value)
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

} // namespace Cindral::Dungeon::Entities
