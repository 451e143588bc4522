/*
 * Finds the unit on a node when constructed, then on execution checks that it belongs to the side
 * and sends one given buff, or a snapshot of the side's buffs, through ApplyBuff. That helper
 * makes a new TaskINodeBuffableAdd for each buff and hands on the timeline setting.
 */
#include "tasks/buffs/TaskNodePlayerBuffApply.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"

#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

// Gives null for a null node, a node without a game object or an object without the component, and
// Execute treats the three alike.
Entities::INodeBuffable* BuffableOf(Entities::Node* node)
{
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    return object ? object->GetComponent<Entities::INodeBuffable>() : nullptr;
}

} // namespace

// The null buff passed on here is what makes Execute take the side's whole list.
TaskNodePlayerBuffApply::TaskNodePlayerBuffApply(Entities::NodePlayer* side, Entities::Node* node)
    : TaskNodePlayerBuffApply(side, nullptr, node)
{
}

TaskNodePlayerBuffApply::TaskNodePlayerBuffApply(Entities::NodePlayer* side, std::shared_ptr<Data::Buff> buff,
                                                 Entities::Node* node)
    : side(side), buff(std::move(buff)), nodeBuffable(BuffableOf(node))
{
}

TaskNodePlayerBuffApply::~TaskNodePlayerBuffApply() = default;

TaskNodePlayerBuffApply& TaskNodePlayerBuffApply::DisableTimelineBuff()
{
    // ApplyBuff reads the flag for each buff, so it has to be set before the task runs.
    disableTimelineBuff = true;
    return *this;
}

Brasswick::Engine::Routine TaskNodePlayerBuffApply::Execute()
{
    if (!side || !nodeBuffable || nodeBuffable->GetNodePlayer() != side) co_return;
    if (buff) {
        co_yield ApplyBuff(buff);
        co_return;
    }
    Data::BuffContainer* held = side->FindBuffs();
    if (!held) co_return;
    // A copy of the list: a unit's add may change what the side holds (a lent buff's effect).
    std::vector<std::shared_ptr<Data::Buff>> sideBuffs;
    // The snapshot holds shared pointers, so a buff that leaves the side's list midway stays alive
    // and is still applied; one that joins midway is not.
    for (const auto& sideBuff : held->Gets()) {
        if (sideBuff) sideBuffs.push_back(sideBuff);
    }
    for (const auto& sideBuff : sideBuffs) co_yield ApplyBuff(sideBuff);
}

Brasswick::Engine::Routine TaskNodePlayerBuffApply::ApplyBuff(std::shared_ptr<Data::Buff> given)
{
    auto add = std::make_shared<TaskINodeBuffableAdd>(nodeBuffable, std::move(given));
    if (disableTimelineBuff) add->DisableTimelineBuff();
    co_yield Task::Execute(add);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
