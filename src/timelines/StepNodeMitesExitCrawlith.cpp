#include "timelines/StepNodeMitesExitCrawlith.h"

#include "entities/NodeMites.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "timelines/StepNodeMitesAwake.h"

namespace Cindral::Dungeon::Timelines {

StepNodeMitesExitCrawlith::StepNodeMitesExitCrawlith(
    Entities::NodeMites* node, std::shared_ptr<const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> member,
    glm::vec3 destination, float delay)
    : StepMitesMemberMove(std::move(member), destination, delay, false, MOVE_DURATION), withSwarm(true), node(node)
{
}

void StepNodeMitesExitCrawlith::Start()
{
    if (!withSwarm) {
        StepMitesMemberMove::Start();
        return;
    }
    Entities::NodeMites* swarm = node.Get();
    Brasswick::Engine::GameObject* model = Member();
    if (!swarm || !model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeMitesExitCrawlith: the ") + (swarm ? "member" : "swarm") +
                                      " is gone; nothing leaves the construct");
        *isComplete = true;
        return;
    }
    std::shared_ptr<bool> complete = isComplete;
    auto move = Brasswick::Engine::Tweens::Move(model->GetTransform(), destination, MOVE_SPEED);
    move->SetSpeedBased(true);
    move->SetEase(Brasswick::Engine::Ease::InOutSine);
    move->SetDelay(GetDelay());
    move->OnKill([complete] { *complete = true; });
    StepNodeMitesAwake::AddIdleSound(*swarm)->Start(0.0f);
}

bool StepNodeMitesExitCrawlith::Update(float deltaTime)
{
    if (!withSwarm) return StepMitesMemberMove::Update(deltaTime);
    return *isComplete || !Member();
}

std::string StepNodeMitesExitCrawlith::ToString() const
{
    return "StepNodeMitesExitCrawlith(delay " + std::to_string(GetDelay()) + ")";
}

} // namespace Cindral::Dungeon::Timelines
