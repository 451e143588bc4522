#include "timelines/StepMitesMemberMove.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::GameObject;

StepMitesMemberMove::StepMitesMemberMove(std::shared_ptr<const Brasswick::Engine::ObjectRef<GameObject>> member,
                                         glm::vec3 destination, float delay, bool local, float duration)
    : destination(destination), member(std::move(member)), delay(delay), local(local), duration(duration)
{
}

GameObject* StepMitesMemberMove::Member() const
{
    return member ? member->Get() : nullptr;
}

StepMitesMemberMove::~StepMitesMemberMove()
{
    if (move) move->Kill();
}

void StepMitesMemberMove::Start()
{
    arrived = true;
    GameObject* model = member ? member->Get() : nullptr;
    if (!model) return;
    move = Brasswick::Engine::Tweens::Move(model->GetTransform(), destination, duration, local);
    move->SetDelay(delay);
    arrived = false;
    move->OnKill([this] { arrived = true; });
}

bool StepMitesMemberMove::Update(float /*deltaTime*/)
{
    if (!arrived && !(member && member->Get())) arrived = true;
    if (arrived && move) move.reset();
    return arrived;
}

} // namespace Cindral::Dungeon::Timelines
