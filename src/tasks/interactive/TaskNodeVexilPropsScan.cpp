#include "tasks/interactive/TaskNodeVexilPropsScan.h"

#include "blackbox/StandInCalls.h"
#include "entities/Node.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeVexilProps.h"
#include "gameeffects/GameEffectNodeVexilPropsScan.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

std::string NameOf(Entities::INode* node)
{
    Entities::Node* base = node ? node->Get() : nullptr;
    return base && base->GetGameObject() ? base->GetGameObject()->Name() : std::string("none");
}

} // namespace

Brasswick::Engine::Routine TaskNodeVexilPropsScan::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskNodeVexilPropsScan " + NameOf(static_cast<Entities::INode*>(prop)) + " " +
                                 NameOf(static_cast<Entities::INode*>(commander)));
    if (prop) Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilPropsScan>(prop));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
