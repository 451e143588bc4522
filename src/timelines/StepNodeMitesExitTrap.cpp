#include "timelines/StepNodeMitesExitTrap.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::GameObject;

StepNodeMitesExitTrap::StepNodeMitesExitTrap(std::shared_ptr<const Brasswick::Engine::ObjectRef<GameObject>> member,
                                             glm::vec3 localDestination, float delay)
    : member(std::move(member)), localDestination(localDestination), delay(delay)
{
}

StepNodeMitesExitTrap::~StepNodeMitesExitTrap()
{
    if (move) move->Kill();
}

std::string StepNodeMitesExitTrap::ToString() const
{
    return "StepNodeMitesExitTrap(delay " + std::to_string(delay) + ")";
}

void StepNodeMitesExitTrap::Start()
{
    arrived = true;
    GameObject* model = member ? member->Get() : nullptr;
    if (!model) return;
    move = Brasswick::Engine::Tweens::Move(model->GetTransform(), localDestination, MOVE_DURATION, true);
    move->SetDelay(delay);
    arrived = false;
    move->OnKill([this] { arrived = true; });
}

bool StepNodeMitesExitTrap::Update(float /*deltaTime*/)
{
    if (!arrived && !(member && member->Get())) arrived = true;
    if (arrived && move) move.reset();
    return arrived;
}

} // namespace Cindral::Dungeon::Timelines
