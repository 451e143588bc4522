/*
 * Supplies what the shared map-object, skill and destroyable templates leave to the generator
 * kind: its search point, overlay flags, actions and tasks. The templates ask through virtual
 * methods, and the answers are new objects bound to this node, except for the execution predicate,
 * which is shared. The flags live in the saved record, so the node itself holds no state of its
 * own here.
 */
#include "entities/NodeGenerator.h"

#include "actions/ActionNodeGeneratorDisintegrate.h"
#include "actions/ActionNodeGeneratorKilled.h"
#include "entities/Generator.h"
#include "entities/NodeGeneratorData.h"
#include "entities/NodeGeneratorModel.h"
#include "entities/NodeInteractiveDestroyable.inl"
#include "tasks/interactive/TaskINodeInteractiveGeneratorDisable.h"
#include "tasks/interactive/TaskINodeInteractiveGeneratorEnable.h"
#include "tasks/interactive/TaskINodeInteractiveGeneratorExecute.h"

namespace Cindral::Dungeon::Entities {

// These explicit instantiations emit the members of the three template layers here, where the
// record, entity and model types are included; the class header only forward-declares them.
template class NodeMapObject<NodeGenerator, NodeGeneratorData, Generator>;
template class NodeSkilledMapObject<NodeGenerator, NodeGeneratorData, Generator>;
template class NodeInteractiveDestroyable<NodeGenerator, NodeGeneratorData, Generator, NodeGeneratorModel>;

using Interactive::Tasks::TaskINodeInteractiveGeneratorExecute;

NodeGenerator::NodeGenerator() = default;
NodeGenerator::~NodeGenerator() = default;

Brasswick::Engine::GameObject* NodeGenerator::GetDefaultSearchPoint() const
{
    // Kept in a local and tested first, because front() on an empty container is undefined.
    const auto points = GetSearchPoints();
    return points.empty() ? nullptr : points.front();
}

bool NodeGenerator::GetInMainLumivellRange() const { return data && data->inMainLumivellRange; }
// Unlike the getter, a setter has no fallback for a missing record and goes through Required() to
// reach it.
void NodeGenerator::SetInMainLumivellRange(bool value) { Required().inMainLumivellRange = value; }
bool NodeGenerator::GetInWeakLumivellRange() const { return data && data->inWeakLumivellRange; }
void NodeGenerator::SetInWeakLumivellRange(bool value) { Required().inWeakLumivellRange = value; }
bool NodeGenerator::GetHasBeenInMainLumivell() const { return data && data->hasBeenInMainLumivell; }
void NodeGenerator::SetHasBeenInMainLumivell(bool value) { Required().hasBeenInMainLumivell = value; }
bool NodeGenerator::GetHasBeenInWeakLumivell() const { return data && data->hasBeenInWeakLumivell; }
void NodeGenerator::SetHasBeenInWeakLumivell(bool value) { Required().hasBeenInWeakLumivell = value; }

// Each call makes a separate action, so two requests never share progress; the node goes in as a
// plain pointer.
std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeGenerator::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeGeneratorKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeGenerator::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeGeneratorDisintegrate>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeGenerator::GetTaskExecute()
{
    return std::make_shared<TaskINodeInteractiveGeneratorExecute>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeGenerator::GetTaskEnable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveGeneratorEnable>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeGenerator::GetTaskDisable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveGeneratorDisable>(this);
}

std::function<bool(INodeInteractive*)> NodeGenerator::CanExecute() const
{
    // Built on the first call only. Sharing it between generators works because it captures no
    // node: the one to test arrives as the argument.
    static const std::function<bool(INodeInteractive*)> shared = &TaskINodeInteractiveGeneratorExecute::CanExecute;
    return shared;
}

} // namespace Cindral::Dungeon::Entities
