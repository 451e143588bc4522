#include "timelines/StepNodeMitesExitTrap.h"

#include "entities/NodeMites.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "timelines/StepNodeMitesAwake.h"

namespace Cindral::Dungeon::Timelines {

StepNodeMitesExitTrap::StepNodeMitesExitTrap(Entities::NodeMites* node,
                                             std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
                                             glm::vec3 destination, float delay)
    : StepMitesMemberMove(std::move(member), destination, delay, true, MOVE_DURATION), withSwarm(true), node(node)
{
}

void StepNodeMitesExitTrap::Start()
{
    if (!withSwarm) {
        StepMitesMemberMove::Start();
        return;
    }
    Entities::NodeMites* swarm = node.Get();
    Brasswick::Engine::GameObject* model = Member();
    if (!swarm || !model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeMitesExitTrap: the ") + (swarm ? "member" : "swarm") +
                                      " is gone; nothing climbs out of the trap");
        *isComplete = true;
        return;
    }
    std::shared_ptr<bool> complete = isComplete;
    StepNodeMitesAwake::Climb(*model, *swarm, GetDelay(), [complete] { *complete = true; });
    StepNodeMitesAwake::AddIdleSound(*swarm)->Start(0.0f);
}

bool StepNodeMitesExitTrap::Update(float deltaTime)
{
    if (!withSwarm) return StepMitesMemberMove::Update(deltaTime);
    return *isComplete || !Member();
}

std::string StepNodeMitesExitTrap::ToString() const
{
    return "StepNodeMitesExitTrap(delay " + std::to_string(GetDelay()) + ")";
}

} // namespace Cindral::Dungeon::Timelines
