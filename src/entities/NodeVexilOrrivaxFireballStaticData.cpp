/*
 * Holds the static fireball's state and readies it along two routes. A summoned fireball goes
 * through Setup, which copies from its entity, and then Init, which binds the gear and life to the
 * node. A restored one is read by Serialize and then completed by Inject, which takes from the
 * live record what the archive does not carry.
 */
#include "entities/NodeVexilOrrivaxFireballStaticData.h"

#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "entities/MapObjectGear.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/VexilOrrivaxFireballStatic.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <string>
#include <string_view>

namespace Cindral::Dungeon::Entities {

void NodeVexilOrrivaxFireballStaticData::Setup(VexilOrrivaxFireballStatic* value)
{
    // A null entity changes nothing, isSetuped included, so the record still shows that it was
    // never set up.
    if (!value) return;
    // The entity's own set-up runs before its base data and awake level are copied below.
    value->Setup();
    entity = value;
    MapObjectGear::Setup(value->baseData.get(), name, attributes, equipments, skills, life);
    awakeLevel = value->awakeLevel;
    isSetuped = true;
}

void NodeVexilOrrivaxFireballStaticData::Init(NodeVexilOrrivaxFireballStatic* owner)
{
    node = owner;
    // A fresh start drops any buffs; Inject has no such line, so buffs read from a save stay.
    buffs = Data::BuffContainer();
    attributes.CacheData();
    MapObjectGear::Initialize(owner, equipments, skills);
    life.Init(owner);
}

void NodeVexilOrrivaxFireballStaticData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeVexilOrrivaxFireballStaticData*>(old);
    auto* to = dynamic_cast<NodeVexilOrrivaxFireballStaticData*>(loaded);
    if (!from || !to) return;
    // Node, entity and name are not serialized, so they come from the live record. The node has to
    // be set first, because the gear and life calls below bind to it.
    to->node = from->node;
    to->entity = from->entity;
    to->name = from->name;
    MapObjectGear::Load(to->node, to->equipments, to->skills);
    to->life.Init(to->node);
}

void NodeVexilOrrivaxFireballStaticData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("hasAutoExecuteWhenEnterRoom", hasAutoExecuteWhenEnterRoom);
    archive.Field("hasAutoExecuteWhenAwakeGaugeIncreased", hasAutoExecuteWhenAwakeGaugeIncreased);
    // Both counters read from a save go through this check, so a stored -1 becomes 0.
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeVexilOrrivaxFireballStaticData", "currentNbFullTurnUntilAwake",
                                      currentNbFullTurnUntilAwake);
    Saves::SaveChecks::ZeroIfNegative(archive, "NodeVexilOrrivaxFireballStaticData", "currentExecution", currentExecution);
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
