/*
 * Builds, binds and saves the record of the rotating turret. Setup fills it from an entity and
 * Init ties it to its node; a loaded record goes through Inject instead, which takes the links
 * from the live one. Entity, node and name are not archived, so Inject is what brings them back.
 */
#include "entities/NodeVexilTurretData.h"

#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "entities/MapObjectGear.h"
#include "entities/NodeVexilTurret.h"
#include "entities/VexilTurret.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilTurretData::Setup(VexilTurret* value)
{
    if (!value) return;
    // The entity's own Setup has not run yet, so baseData may still be null; the reference
    // definition is then the one checked.
    const auto* definition = value->baseData ? value->baseData.get() : value->GetRefData().get();
    if (!MapObjectGear::CheckDefinition(definition, "VexilTurret")) return;
    value->Setup();
    entity = value;
    MapObjectGear::Setup(value->baseData.get(), name, attributes, equipments, skills, life);
    // Comes after MapObjectGear::Setup, which is handed the same member, so the entity's name is
    // the one that stays.
    name = value->GetName();
    // Usable from the start: the skills of a placed object are enabled before it is initialised.
    for (const auto& skill : skills.GetAllSkills()) {
        if (!skills.IsListed(skill)) skills.Enable(skill);
    }
    awakeLevel = value->awakeLevel;
    isSetuped = true;
}

void NodeVexilTurretData::Init(NodeVexilTurret* owner)
{
    node = owner;
    // Drops whatever buffs the record held. Inject does not touch them, so buffs read from a save
    // survive there.
    buffs = Data::BuffContainer();
    attributes.CacheData();
    MapObjectGear::Initialize(owner, equipments, skills);
    life.Init(owner);
}

void NodeVexilTurretData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeVexilTurretData*>(old);
    auto* to = dynamic_cast<NodeVexilTurretData*>(loaded);
    if (!from || !to) return;
    to->node = from->node;
    to->entity = from->entity;
    to->name = from->name;
    // Without a live node the entity and name have still been taken over, but gear and life stay
    // unbound.
    if (!to->node) return;
    MapObjectGear::Load(to->node, to->equipments, to->skills);
    to->life.Init(to->node);
}

void NodeVexilTurretData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("hasAutoExecuteWhenEnterRoom", hasAutoExecuteWhenEnterRoom);
    archive.Field("hasAutoExecuteWhenAwakeGaugeIncreased", hasAutoExecuteWhenAwakeGaugeIncreased);
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeVexilTurretData", "currentNbFullTurnUntilAwake", currentNbFullTurnUntilAwake);
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeVexilTurretData", "currentExecution", currentExecution);
    archive.Field("interactiveIsDisable", interactiveIsDisable);
    archive.Field("attributes", attributes);
    archive.Field("isAwake", isAwake);
    archive.Field("awakeLevel", awakeLevel);
    archive.Field("life", life);
    archive.Field("equipments", equipments);
    archive.Field("skills", skills);
    archive.Field("buffs", buffs);
    archive.Field("isSetuped", isSetuped);
}

} // namespace Cindral::Dungeon::Entities
