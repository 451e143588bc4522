#include "tasks/interactive/TaskNodeVexilPropsDisintegrate.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/NodeVexilProps.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

std::string Name(Entities::INode* node) { return node ? Config::NodeName::Of(node) : std::string("none"); }

} // namespace

TaskNodeVexilPropsDisintegrate::TaskNodeVexilPropsDisintegrate(Entities::NodeVexilProps* prop) : unit(prop) {}

Blackbox::Tasks::ITaskINodeDestroyable& TaskNodeVexilPropsDisintegrate::SetINodeDestroyable(Entities::INodeDestroyable* value)
{
    unit = value;
    return *this;
}

Blackbox::Tasks::ITaskINodeDestroyable& TaskNodeVexilPropsDisintegrate::SetSource(Entities::INodePlayer* value)
{
    source = value;
    return *this;
}

Brasswick::Engine::Routine TaskNodeVexilPropsDisintegrate::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskNodeVexilPropsDisintegrate " + Name(unit) + " " + Name(source));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
