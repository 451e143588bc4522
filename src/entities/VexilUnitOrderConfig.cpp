/*
 * Sorts the enemy side's units into acting order from two configured lists of kinds. Order works
 * by repeatedly moving matching units out of the input into the result: the first kinds, then the
 * unlisted ones, then the last kinds. Each move keeps relative order, so an earlier rearrangement
 * of the input survives within each group. The bleeding mark relies on this, since it only
 * reorders the input before the grouping starts.
 */
#include "entities/VexilUnitOrderConfig.h"

#include "data/BuffContainer.h"
#include "data/BuffRaggantBleedingTarget.h"
#include "entities/IEntity.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeVexilRaggant.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Archive.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Entities {

namespace {

using TYPE = EntityDataBase::TYPE;

TYPE KindOf(const INodeControllable* unit)
{
    // A unit without an entity counts as NONE, so it is placed in the middle unless NONE itself is
    // listed.
    const IEntity* entity = unit->GetEntity();
    return entity ? entity->GetEntityType() : TYPE::NONE;
}

glm::vec3 WorldPosition(INode* node)
{
    // A node without a component is measured from the world origin.
    const Node* component = node->Get();
    return component ? component->GetGameObject()->GetTransform().Position() : glm::vec3(0.0f);
}

// The first live, active destroyable carrying the bleeding mark, in registry order; or null.
INodeDestroyable* BleedingTarget()
{
    for (INodeDestroyable* destroyable : Config::SearchINodeDestroyableFactory::GetAllActiveAlive()) {
        auto* buffable = dynamic_cast<INodeBuffable*>(destroyable);
        if (!buffable) continue;
        const Data::BuffContainer* buffs = buffable->FindBuffs();
        if (buffs && buffs->Has<Data::BuffRaggantBleedingTarget>()) return destroyable;
    }
    return nullptr;
}

// Moves, in order, every unit that `take` accepts from `from` to the end of `to`.
template <class Take>
void MoveWhere(std::vector<INodeControllable*>& from, std::vector<INodeControllable*>& to, Take take)
{
    // Units that stay are compacted to the front while the taken ones are appended. With 1, 2, 3,
    // 4 and a test for even numbers, `from` ends as 1, 3 and `to` gains 2, 4. The two vectors must
    // be different objects.
    auto kept = from.begin();
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (take(*it)) {
            to.push_back(*it);
        } else {
            *kept++ = *it;
        }
    }
    from.erase(kept, from.end());
}

bool Listed(const std::vector<TYPE>& kinds, TYPE kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

} // namespace

void VexilUnitOrderConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("first", first);
    archive.Field("last", last);
    if (!archive.IsReading()) return;
    for (const auto* kinds : {&first, &last}) {
        for (const TYPE kind : *kinds) {
            // The check relies on NONE and KYRATHI_BOSS being the ends of the enum; a kind added
            // beyond either would be rejected until the bound moves.
            if (kind < TYPE::NONE || kind > TYPE::KYRATHI_BOSS) {
                archive.Fail(std::string(kinds == &first ? "first" : "last") + ": " +
                             std::to_string(static_cast<int>(kind)) + " is not an entity type");
            }
        }
    }
}

std::vector<INodeControllable*> VexilUnitOrderConfig::Order(std::vector<INodeControllable*>& units) const
{
    if (INodeDestroyable* target = BleedingTarget()) {
        std::vector<INodeControllable*> raggants;
        MoveWhere(units, raggants, [](INodeControllable* unit) { return dynamic_cast<NodeVexilRaggant*>(unit) != nullptr; });
        const glm::vec3 mark = WorldPosition(target);
        // The stable sort leaves Raggants at equal distance in their given order.
        std::stable_sort(raggants.begin(), raggants.end(), [&mark](INodeControllable* a, INodeControllable* b) {
            return glm::distance(WorldPosition(a), mark) < glm::distance(WorldPosition(b), mark);
        });
        units.insert(units.end(), raggants.begin(), raggants.end());
    }

    std::vector<INodeControllable*> result;
    result.reserve(units.size());
    // With A in `first` and B in `last`, units b1, c1, a1, c2 come out as a1, c1, c2, b1. A kind
    // in both lists is taken here, so `first` wins, and a repeated kind finds nothing the second
    // time. Raggants obey these lists too, even when a mark has moved them back.
    for (const TYPE kind : first) MoveWhere(units, result, [kind](INodeControllable* unit) { return KindOf(unit) == kind; });
    MoveWhere(units, result, [this](INodeControllable* unit) { return !Listed(last, KindOf(unit)); });
    for (const TYPE kind : last) MoveWhere(units, result, [kind](INodeControllable* unit) { return KindOf(unit) == kind; });
    // Nothing is left by now, as every kind is either in `last` or was taken as a middle one.
    units.clear();
    return result;
}

} // namespace Cindral::Dungeon::Entities
