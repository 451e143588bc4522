#include "timelines/StepNodeMitesExitCrawlith.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::GameObject;

StepNodeMitesExitCrawlith::StepNodeMitesExitCrawlith(std::shared_ptr<const Brasswick::Engine::ObjectRef<GameObject>> member,
                                                     glm::vec3 destination, float delay)
    : member(std::move(member)), destination(destination), delay(delay)
{
}

StepNodeMitesExitCrawlith::~StepNodeMitesExitCrawlith()
{
    if (move) move->Kill();
}

std::string StepNodeMitesExitCrawlith::ToString() const
{
    return "StepNodeMitesExitCrawlith(delay " + std::to_string(delay) + ")";
}

void StepNodeMitesExitCrawlith::Start()
{
    arrived = true;
    GameObject* model = member ? member->Get() : nullptr;
    if (!model) return;
    move = Brasswick::Engine::Tweens::Move(model->GetTransform(), destination, MOVE_DURATION, false);
    move->SetDelay(delay);
    arrived = false;
    move->OnKill([this] { arrived = true; });
}

bool StepNodeMitesExitCrawlith::Update(float /*deltaTime*/)
{
    if (!arrived && !(member && member->Get())) arrived = true;
    if (arrived && move) move.reset();
    return arrived;
}

} // namespace Cindral::Dungeon::Timelines
