/*
 * Fills the pillar's record from its entity, binds it to the live pillar and carries run-time
 * links over to a loaded record. Serialize leaves out the node, name, entity and interactive
 * objects, which is why Inject copies them from the old record.
 */
#include "entities/NodeAshbaradPillarData.h"

#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "entities/MapObjectGear.h"
#include "entities/AshbaradPillar.h"
#include "entities/INodeInteractive.h"
#include "entities/NodeAshbaradPillar.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeAshbaradPillarData::Setup(AshbaradPillar* value)
{
    if (!value) return;
    // Runs before baseData and nodeInterractives are read, so the record takes them as the
    // entity's setup leaves them.
    value->Setup();
    entity = value;
    MapObjectGear::Setup(value->baseData.get(), name, attributes, equipments, skills, life);
    nodeInterractives = value->nodeInterractives;
}

void NodeAshbaradPillarData::Init(NodeAshbaradPillar* pillar)
{
    node = pillar;
    // Discards any buffs already held. Inject does not do this, so buffs read from a save survive
    // it.
    buffs = Data::BuffContainer();
    attributes.CacheData();
    MapObjectGear::Initialize(pillar, equipments, skills);
    life.Init(pillar);
}

void NodeAshbaradPillarData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeAshbaradPillarData*>(old);
    auto* to = dynamic_cast<NodeAshbaradPillarData*>(loaded);
    // The cast of a null pointer is null, so this one test covers both a missing record and one of
    // another class.
    if (!from || !to) return;
    to->node = from->node;
    to->name = from->name;
    to->entity = from->entity;
    to->nodeInterractives = from->nodeInterractives;
    // Needs the node copied above: the loaded equipment, skills and life are all bound to that
    // pillar.
    MapObjectGear::Load(to->node, to->equipments, to->skills);
    to->life.Init(to->node);
}

void NodeAshbaradPillarData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("attributes", attributes);
    archive.Field("life", life);
    archive.Field("equipments", equipments);
    archive.Field("skills", skills);
    archive.Field("buffs", buffs);
    archive.Field("inMainLumivellRange", inMainLumivellRange);
    archive.Field("inWeakLumivellRange", inWeakLumivellRange);
    archive.Field("hasBeenInMainLumivell", hasBeenInMainLumivell);
    archive.Field("hasBeenInWeakLumivell", hasBeenInWeakLumivell);
}

} // namespace Cindral::Dungeon::Entities
