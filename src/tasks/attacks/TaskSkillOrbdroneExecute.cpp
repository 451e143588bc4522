/*
 * Looks up the drone through the skill's item, pays for the skill and supplies the stages that
 * derived executions string together. Execute comes first and sets resolved, which tells a paid
 * use from one that ended early. ResolveFollow must run before Collect, because it fills the
 * pointers that Collect and CollectAmount read. Moves belong between BeginFlight and EndFlight:
 * the first waits until the drone has let go of its node, the second waits for the timeline to
 * empty before attaching it again.
 */
#include "tasks/attacks/TaskSkillOrbdroneExecute.h"

#include "actions/ActionINodeSkillableMoveBeganFactory.h"
#include "actions/ActionINodeSkillableMoveEndedFactory.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/AttributeMovementSpeed.h"
#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "data/BuffOrbdroneExtract.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "platform/core/Log.h"
#include "platform/routines/WaitUntil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/interactive/TaskNodeOrbdroneFollowSet.h"

#include <algorithm>
#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

Brasswick::Engine::Routine TaskSkillOrbdroneExecute::Execute()
{
    // A skill whose item links no drone has nothing to fly: it ends before paying.
    SetOrbDrone();
    // co_return ends this routine but not a derived one that yielded it, so resolved stays false
    // and the caller has to test it.
    if (!nodeOrbdrone) {
        ReportNoDrone(GetSkill(), equipmentOrbdrone);
        co_return;
    }
    co_yield TaskINodeSkillableSkillExecute::Execute();
    // The payment can take several frames, so the drone is looked up again instead of relying on
    // the pointers from before it.
    SetOrbDrone();
    // Set even if the second lookup found nothing, which is why a caller tests nodeOrbdrone as
    // well.
    resolved = true;
}

// Follows the chain skill, item, drone record, drone. A missing link makes the later ones null,
// and the three fields are always overwritten, so a failed lookup leaves no drone from an earlier
// one.
void TaskSkillOrbdroneExecute::SetOrbDrone()
{
    Data::ISkill* skill = GetSkill();
    equipmentOrbdrone = skill ? skill->GetEquipment() : nullptr;
    const auto data = equipmentOrbdrone ? equipmentOrbdrone->GetData<Data::EquipmentBehaviourOrbdroneData>() : nullptr;
    nodeOrbdrone = data ? data->Orbdrone() : nullptr;
    orbdrone = nodeOrbdrone;
}

void TaskSkillOrbdroneExecute::ReportNoDrone(const Data::ISkill* skill, const Data::IEquipment* equipment)
{
    const auto asset = skill ? skill->GetRefSkill() : nullptr;
    const auto item = equipment ? equipment->GetRefEquipment() : nullptr;
    // Separates an item whose record has an empty link from one without a record; a null item
    // counts as having no record.
    const bool hasData = equipment && equipment->GetData<Data::EquipmentBehaviourOrbdroneData>();
    Brasswick::Engine::Log::Error("[TaskSkillOrbdrone] skill \"" + (asset ? asset->name : std::string("(none)")) + "\" of item \"" +
                                  (item ? item->name : std::string("(none)")) + "\": " +
                                  (hasData ? "its drone record links no drone" : "no drone record (EquipmentBehaviourOrbdroneData)"));
}

void TaskSkillOrbdroneExecute::ResolveFollow(Entities::Node* follow)
{
    Brasswick::Engine::GameObject* object = follow ? follow->GetGameObject() : nullptr;
    // The buffs come from the skill's owner, not from the followed node. An owner that cannot
    // carry buffs gives null, and CollectAmount then falls back to 1.
    itemNodeBuffable = dynamic_cast<Entities::INodeBuffable*>(GetNodeSkillable());
    nodeDestroyable = object ? object->GetComponent<Entities::INodeDestroyable>() : nullptr;
    nodeCollectable = object ? object->GetComponent<Entities::INodeTacticalPointCollectable>() : nullptr;
}

Brasswick::Engine::Routine TaskSkillOrbdroneExecute::BeginFlight(float& offsetY)
{
    if (!nodeOrbdrone) co_return;
    // Read before the wait, while the drone is still at its following height. Without a drone
    // offsetY is left untouched, so the caller must initialise it and keep it alive across the
    // suspension.
    offsetY = nodeOrbdrone->GetTransform()->Position().y;
    AddAction(std::make_shared<Actions::ActionINodeSkillableMoveBeganFactory>(nodeOrbdrone));
    // The condition is tested in later frames, when the drone may be gone; the handle then gives
    // null and the wait ends instead of reading a dead pointer.
    const Brasswick::Engine::ObjectRef<Entities::NodeOrbdrone> drone(nodeOrbdrone);
    // Made before the yield: a lambda holding a handle, made inside a co_yield expression, is
    // destroyed twice by this compiler, which frees the drone's lifetime handle early.
    auto stopped = std::make_shared<Brasswick::Engine::WaitUntil>([drone] { return !drone.Get() || !drone->IsFollow(); });
    co_yield stopped;
}

Brasswick::Engine::Routine TaskSkillOrbdroneExecute::EndFlight(Entities::Node* node, const CustomRoutine& work)
{
    if (!nodeOrbdrone) co_return;
    AddAction(std::make_shared<Actions::ActionINodeSkillableMoveEndedFactory>(nodeOrbdrone));
    // The queued moves have to finish first, otherwise the drone would be attached while still on
    // its way.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    // work is read here, after a suspension, so the function object behind the reference must
    // outlive the caller's yield.
    auto followSet = std::make_shared<Interactive::Tasks::TaskNodeOrbdroneFollowSet>(nodeOrbdrone, node, work);
    co_yield Task::Execute(followSet);
    Entities::INodeControllable* owner = nodeOrbdrone->GetINodeControllable();
    if (owner) co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(owner->Get(), true, false));
}

// Gives 0 when there is no drone or it has no attributes.
float TaskSkillOrbdroneExecute::OwnSpeed() const
{
    Data::AttributeModifierContainer* attributes = nodeOrbdrone ? nodeOrbdrone->FindAttributes() : nullptr;
    return attributes ? attributes->GetValue<Data::AttributeMovementSpeed>() : 0.0f;
}

// With the buff, a source of 3 and room for 2, the result is clamp(3, 0, 2) = 2; without the buff
// it is 1, and with no room 0.
int TaskSkillOrbdroneExecute::CollectAmount() const
{
    const Data::BuffContainer* buffs = itemNodeBuffable ? itemNodeBuffable->FindBuffs() : nullptr;
    const int wanted = buffs && buffs->Has<Data::BuffOrbdroneExtract>() && nodeCollectable ? nodeCollectable->GetTacticalPoint() : 1;
    // The inner max keeps the upper bound from going below the lower one, for which std::clamp is
    // undefined.
    return std::clamp(wanted, 0, std::max(0, Config::SearchNodePlayerConstraints::GetEmptyCognition()));
}

Brasswick::Engine::Routine TaskSkillOrbdroneExecute::Collect(bool withSound)
{
    if (!nodeCollectable || !Config::SearchINodeTacticalPointCollectableConstraints::CanBeCollected(nodeCollectable)) co_return;
    const int amount = CollectAmount();
    // Ends before the sound, so a full gauge gives neither sound nor collection.
    if (amount == 0) co_return;
    if (withSound) PlayScanSound();
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeTacticalPointCollect>(nodeCollectable, orbdrone, amount));
}

void TaskSkillOrbdroneExecute::PlayScanSound()
{
    if (!nodeOrbdrone) return;
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(Entities::NodeOrbdrone::kScanSoundPath,
                                                                                   nodeOrbdrone->GetGameObject()));
}

} // namespace Cindral::Dungeon::Attacks::Tasks
