/*
 * Fills the cross turret's record from its entity, hands the run-time links to a loaded record and
 * lists what a save holds. The entity and the skills are not archived, so a loaded record has them
 * again only after Inject.
 */
#include "entities/NodeVexilTurretCrossData.h"

#include "entities/VexilTurretCross.h"
#include "data/ISkill.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilTurretCrossData::Setup(VexilTurretCross* value)
{
    if (!value) return;
    // Runs before the copies below, so they read the entity as its own setup leaves it.
    value->Setup();
    entity = value;
    awakeLevel = value->awakeLevel;
    topIsActive = value->topIsActive;
    rightIsActive = value->rightIsActive;
    bottomIsActive = value->bottomIsActive;
    leftIsActive = value->leftIsActive;
    life = value->baseData->life;
    skills.Add(value->baseData->GetSkills());
    // A prop has no initialisation of its own: its skills are usable from the start.
    for (const auto& skill : skills.GetAllSkills()) {
        if (!skills.IsListed(skill)) skills.Enable(skill);
    }
}

void NodeVexilTurretCrossData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeVexilTurretCrossData*>(old);
    auto* to = dynamic_cast<NodeVexilTurretCrossData*>(loaded);
    if (!from || !to) return;
    // Only these two move across; life, awake level and the four sides keep their loaded values.
    to->entity = from->entity;
    to->skills = from->skills;
}

void NodeVexilTurretCrossData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("life", life);
    archive.Field("awakeLevel", awakeLevel);
    archive.Field("topIsActive", topIsActive);
    archive.Field("rightIsActive", rightIsActive);
    archive.Field("bottomIsActive", bottomIsActive);
    archive.Field("leftIsActive", leftIsActive);
}

} // namespace Cindral::Dungeon::Entities
