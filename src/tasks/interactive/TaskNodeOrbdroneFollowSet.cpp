/*
 * Changes the node a drone follows and carries the effects of its owner's drone buffs from the old
 * node to the new one. Execute settles the real target, has Withdraw queue the removals on the
 * node being left, queues the follow change, runs the caller's routine, and lets Apply act on the
 * new node. Withdraw and Apply are counterparts: a lasting effect added in Apply needs its removal
 * in Withdraw, or it stays on the node after the drone has gone. Both find the effects through the
 * owner's buffs and do nothing without them.
 */
#include "tasks/interactive/TaskNodeOrbdroneFollowSet.h"

#include "actions/ActionIAttributableAddModifier.h"
#include "actions/ActionIAttributableRemoveModifier.h"
#include "actions/ActionINodeBuffableAdd.h"
#include "actions/ActionINodeBuffableRemove.h"
#include "actions/ActionINodeDestroyableDisintegrateFactory.h"
#include "actions/ActionNodeOrbdroneSetFollow.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/StepWait.h"
#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/BuffContainer.h"
#include "data/BuffOrbdroneAttack.h"
#include "data/BuffOrbdroneForgewrightBuff.h"
#include "data/BuffOrbdroneRepair.h"
#include "data/BuffOrbdroneTroopBuff.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/Node.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodeUtils.h"
#include "framework/Libraries/VFXLibrary.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchNodeOrbdroneConstraints.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/BuffEffectSteps.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

using Modifiers = std::vector<std::shared_ptr<Data::Attribute>>;

// Looks the component up on the node's game object, since a unit's interfaces may sit on
// components beside its Node, where a cast of the Node would not find them. A null node, a node
// without an object and a missing component all give null.
template <class T>
T* As(Entities::Node* node)
{
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

// Used for both adding and removing, so the two lists cannot drift apart. A new troop attribute
// belongs here.
Modifiers TroopModifiers(const Data::BuffOrbdroneTroopBuff& buff)
{
    return {buff.GetAttributeDamage(), buff.GetAttributeMovement(), buff.GetAttributeCritical()};
}

// The side rules read the node's unit, beside its Node on the same object.
bool IsCindral(Entities::Node* node)
{
    return Entities::INodeExtensions::IsCindral(As<Entities::INodePlayer>(node));
}

bool IsTroop(Entities::Node* node)
{
    return Entities::INodeExtensions::IsTroop(As<Entities::INodePlayer>(node));
}

// A unit of the player's side that is not a troop: what the commander buffs reach.
bool IsPlayerNonTroop(Entities::Node* node)
{
    return IsCindral(node) && !IsTroop(node);
}

} // namespace

// nodeGiven keeps apart two cases that both read as a null handle later: no node was asked for, or
// the one asked for has been destroyed.
TaskNodeOrbdroneFollowSet::TaskNodeOrbdroneFollowSet(Entities::NodeOrbdrone* drone, Entities::Node* node, CustomRoutine customRoutine)
    : drone(drone), node(node), nodeGiven(node != nullptr), customRoutine(std::move(customRoutine))
{
}

Brasswick::Engine::Routine TaskNodeOrbdroneFollowSet::Execute()
{
    const auto record = drone ? drone->GetNodeOrbdroneData() : nullptr;
    // Without a record nothing happens at all; the caller's routine is not run either.
    if (!record) co_return;
    // A drone with an empty owner GUID is not counted as having lost its owner: it may still
    // follow the node, but with no owner unit there are no buffs to lend.
    Entities::NodeForgewright* ownerUnit = record->Owner();
    // Gone since it was named: the owner's GUID or the given node no longer finds its object.
    const bool ownerGone = !record->ownerGuid.IsEmpty() && !ownerUnit;
    // A task made with a null node gives false here and detaches quietly; one whose node was
    // destroyed since gives true, and detaches with a warning.
    const bool nodeGone = nodeGiven && !node.Get();
    Entities::Node* target = ownerGone || nodeGone ? nullptr : node.Get();
    if (ownerGone || nodeGone) {
        Brasswick::Engine::Log::Warning(std::string("TaskNodeOrbdroneFollowSet: the drone '") + drone->GetGameObject()->Name() +
                                        (ownerGone ? "' lost its owner" : "' was sent to a node that is gone") +
                                        "; it follows nothing");
    }
    Entities::Node* previous = record->Follow();
    // Also true when both are null, that is, when a drone that follows nothing is told to follow
    // nothing.
    const bool sameNode = previous == target;
    auto* owner = dynamic_cast<Entities::INodeBuffable*>(ownerUnit);
    if (previous && !sameNode) {
        // Queued ahead of the follow change, so the old node's removals come before the new node's
        // additions.
        Withdraw(previous, owner);
    }
    // Counted before the change: the drone is among them when it stays on the same node.
    const int index = Config::SearchNodeOrbdroneConstraints::GetNextIndexPosition(target);
    AddAction(std::make_shared<Actions::ActionNodeOrbdroneSetFollow>(drone, target, index));
    // Runs on a detachment and on an unchanged node too, and always before the buffs act, so they
    // wait for whatever it plays.
    if (customRoutine) co_yield customRoutine();
    // On an unchanged node nothing was withdrawn, so applying again would add the same modifiers a
    // second time.
    if (!target || sameNode) co_return;
    co_yield Apply(owner, target);
}

void TaskNodeOrbdroneFollowSet::Withdraw(Entities::Node* previous, Entities::INodeBuffable* owner)
{
    const Data::BuffContainer* buffs = owner ? owner->FindBuffs() : nullptr;
    if (!buffs) return;
    if (auto* attributable = As<Data::IAttributable>(previous)) {
        // The troop and commander branches exclude each other, as the second requires that the
        // unit is not a troop. Both tests must match those in Apply, or a modifier would be left
        // behind.
        if (const auto troop = buffs->Get<Data::BuffOrbdroneTroopBuff>(); troop && IsTroop(previous)) {
            AddAction(std::make_shared<Actions::ActionIAttributableRemoveModifier>(attributable, TroopModifiers(*troop)));
        }
        if (const auto commander = buffs->Get<Data::BuffOrbdroneForgewrightBuff>(); commander && IsPlayerNonTroop(previous)) {
            AddAction(std::make_shared<Actions::ActionIAttributableRemoveModifier>(attributable, Modifiers{commander->GetAttributeDamage()}));
        }
    }
    auto* buffable = As<Entities::INodeBuffable>(previous);
    const auto repair = buffs->Get<Data::BuffOrbdroneRepair>();
    // Wider than the test in Apply, which leaves troops out; the check in the loop below passes
    // over units that hold neither buff.
    if (!repair || !buffable || !IsCindral(previous)) return;
    const Data::BuffContainer* held = buffable->FindBuffs();
    for (const std::shared_ptr<Data::Buff> lent : {std::shared_ptr<Data::Buff>(repair->GetBuffArmorPhysic()),
                                                   std::shared_ptr<Data::Buff>(repair->GetBuffArmorEnergetic())}) {
        // Removed only while the node still holds it: the buff may have gone in the meantime or
        // may never have been given.
        if (lent && held && held->Has(lent)) AddAction(std::make_shared<Actions::ActionINodeBuffableRemove>(buffable, lent));
    }
}

// Runs the attack part first, then the grants. The grants share one closing sound and effect, and
// the attack has its own sound.
Brasswick::Engine::Routine TaskNodeOrbdroneFollowSet::Apply(Entities::INodeBuffable* owner, Entities::Node* node)
{
    const Data::BuffContainer* buffs = owner ? owner->FindBuffs() : nullptr;
    if (!buffs) co_return;

    // The strike on a foe: a corpse is disintegrated, a living one takes the flat hit.
    auto* destroyable = As<Entities::INodeDestroyable>(node);
    // Needs a target that can be destroyed and is not on the player's side.
    if (const auto attack = buffs->Get<Data::BuffOrbdroneAttack>(); attack && destroyable && !IsCindral(node)) {
        PlayScanSound();
        if (!Config::SearchAllConstraints::NotDead(destroyable)) {
            AddAction(std::make_shared<Actions::ActionINodeDestroyableDisintegrateFactory>(destroyable));
            // Holds the sequence for 1 s after the disintegration is queued, before any later step
            // plays.
            AppendStep(std::make_shared<Blackbox::Steps::StepWait>(1.0f));
        } else {
            // Awaited, so the hit's own steps come before whatever follows.
            co_yield Buffs::Tasks::BuffEffectSteps::FlatHealthHit(*this, drone, destroyable, attack->GetNbDamage());
        }
    }

    // Records that at least one grant was made. A unit that gets both the commander modifier and
    // the two armour buffs still has one sound and one effect; a foe that was only struck leaves
    // it false and ends without them.
    bool added = false;
    auto* attributable = As<Data::IAttributable>(node);
    if (const auto troop = buffs->Get<Data::BuffOrbdroneTroopBuff>(); troop && attributable && IsTroop(node)) {
        AddAction(std::make_shared<Actions::ActionIAttributableAddModifier>(attributable, TroopModifiers(*troop)));
        added = true;
    }
    if (const auto commander = buffs->Get<Data::BuffOrbdroneForgewrightBuff>(); commander && attributable && IsPlayerNonTroop(node)) {
        AddAction(std::make_shared<Actions::ActionIAttributableAddModifier>(attributable, Modifiers{commander->GetAttributeDamage()}));
        added = true;
    }
    auto* buffable = As<Entities::INodeBuffable>(node);
    // Independent of the commander branch: the same unit can receive both.
    if (const auto repair = buffs->Get<Data::BuffOrbdroneRepair>(); repair && buffable && IsPlayerNonTroop(node)) {
        AddAction(std::make_shared<Actions::ActionINodeBuffableAdd>(buffable, repair->GetBuffArmorPhysic()));
        AddAction(std::make_shared<Actions::ActionINodeBuffableAdd>(buffable, repair->GetBuffArmorEnergetic()));
        added = true;
    }
    if (!added) co_return;
    PlayScanSound();
    Buffs::Tasks::BuffEffectSteps::PlayEffect(*this, &Brasswick::Libraries::VFXLibrary::genericBuffAdded, node->GetCenterPosition());
}

void TaskNodeOrbdroneFollowSet::PlayScanSound()
{
    if (!drone) return;
    // Attached to the drone's object, so the sound comes from the drone and moves with it.
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(Entities::NodeOrbdrone::kScanSoundPath,
                                                                                   drone->GetGameObject()));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
