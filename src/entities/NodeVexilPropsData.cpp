/*
 * Fills a prop's record from its entity, binds it to the component, and carries it through saving
 * and loading. Setup checks the data asset before it changes anything, so a refused entity leaves
 * the record untouched. Serialize writes only state that changes in play; the entity, component,
 * name and triggered interactives are copied from the live record by Inject.
 */
#include "entities/NodeVexilPropsData.h"

#include "entities/INodeInteractive.h"
#include "entities/NodeVexilProps.h"
#include "entities/VexilProps.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilPropsData::Setup(VexilProps* value)
{
    if (!value) return;
    // Without a data asset, or with one that gives no life, the record stays unset and its
    // component leaves the decoration as scenery.
    if (!value->GetRefData() && !value->baseData) {
        Brasswick::Engine::Log::Error("A VexilProps entity has no data asset: the decoration stays as scenery");
        return;
    }
    // The entity's baseData takes precedence over its GetRefData asset when both exist.
    const VexilPropsDataBase& definition = value->baseData ? *value->baseData : *value->GetRefData();
    if (!definition.HasLife()) {
        Brasswick::Engine::Log::Error(definition.Describe() +
                                      ": life: a decoration needs at least 1 health; it stays as scenery");
        return;
    }
    value->Setup();
    entity = value;
    attributes = Data::AttributeModifierContainer();
    name = value->GetName();
    nodeInteractivesToTrigger.clear();
    for (const auto& object : value->nodeInteractivesToTrigger) {
        Brasswick::Engine::GameObject* target = object.Get();
        // A missing object or one without the component still adds a null entry, so indices match
        // the entity's list and readers must expect nulls.
        nodeInteractivesToTrigger.push_back(target ? target->GetComponent<INodeInteractive>() : nullptr);
    }
    // Reads baseData directly, so it must be set by the time value->Setup() has returned; keep
    // that call ahead of this line.
    life = value->baseData->life;
    // Set last, so every early return leaves the flag as it was. NodeVexilProps reads it to choose
    // between a live prop and scenery.
    isSetuped = true;
}

void NodeVexilPropsData::Init(NodeVexilProps* owner)
{
    node = owner;
    life.Init(owner);
}

void NodeVexilPropsData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* from = dynamic_cast<NodeVexilPropsData*>(old);
    auto* to = dynamic_cast<NodeVexilPropsData*>(loaded);
    // A null or a record of another class fails the cast, and nothing is copied. The life is not
    // bound here; NodeVexilProps::Inject does that for the record it holds.
    if (!from || !to) return;
    to->entity = from->entity;
    to->nodeInteractivesToTrigger = from->nodeInteractivesToTrigger;
    to->node = from->node;
    to->name = from->name;
}

void NodeVexilPropsData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("attributes", attributes);
    archive.Field("life", life);
    archive.Field("isScanned", isScanned);
    archive.Field("isSetuped", isSetuped);
    archive.Field("isDisable", isDisable);
}

} // namespace Cindral::Dungeon::Entities
