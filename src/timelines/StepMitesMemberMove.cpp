/*
 * Moves one swarm member in one of two modes, chosen by the constructor through withSwarm. With
 * the swarm, Start hands the move to Leave and Update polls the shared isComplete; without it,
 * Start makes its own tween and Update polls `arrived`. In both modes a vanished member ends the
 * step.
 */
#include "timelines/StepMitesMemberMove.h"

#include "entities/NodeMites.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "timelines/StepNodeMitesAwake.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::GameObject;

StepMitesMemberMove::StepMitesMemberMove(Naming naming, std::shared_ptr<const Brasswick::Engine::ObjectRef<GameObject>> member,
                                         glm::vec3 destination, float delay, bool local, float duration)
    : destination(destination), naming(naming), member(std::move(member)), delay(delay), local(local), duration(duration)
{
}

StepMitesMemberMove::StepMitesMemberMove(Naming naming, Entities::NodeMites* node,
                                         std::shared_ptr<const Brasswick::Engine::ObjectRef<GameObject>> member,
                                         glm::vec3 destination, float delay, bool local, float duration)
    : StepMitesMemberMove(naming, std::move(member), destination, delay, local, duration)
{
    // The delegated constructor leaves this false, so it must be set here to select the swarm
    // mode.
    withSwarm = true;
    this->node = node;
}

GameObject* StepMitesMemberMove::Member() const
{
    return member ? member->Get() : nullptr;
}

StepMitesMemberMove::~StepMitesMemberMove()
{
    // The tween's callback captures this step, so a move still running must not outlive it.
    if (move) move->Kill();
}

void StepMitesMemberMove::Start()
{
    if (withSwarm) {
        Entities::NodeMites* swarm = node.Get();
        GameObject* model = Member();
        if (!swarm || !model) {
            Brasswick::Engine::Log::Error(std::string(naming.step) + ": the " + (swarm ? "member" : "swarm") + " is gone; " +
                                          naming.nothing);
            *isComplete = true;
            return;
        }
        std::shared_ptr<bool> complete = isComplete;
        Leave(*model, *swarm, [complete] { *complete = true; });
        StepNodeMitesAwake::AddIdleSound(*swarm)->Start(0.0f);
        return;
    }
    // Set before the member check, so that a member already gone leaves the step done at its first
    // Update.
    arrived = true;
    GameObject* model = Member();
    if (!model) return;
    move = Brasswick::Engine::Tweens::Move(model->GetTransform(), destination, duration, local);
    move->SetDelay(delay);
    arrived = false;
    // Listening for the kill lets a move that is cut short end the step too.
    move->OnKill([this] { arrived = true; });
}

bool StepMitesMemberMove::Update(float /*deltaTime*/)
{
    // The member is checked as well, so the step ends even if Leave's callback does not come.
    if (withSwarm) return *isComplete || !Member();
    if (!arrived && !Member()) arrived = true;
    // Dropping the finished tween leaves the destructor nothing to kill.
    if (arrived && move) move.reset();
    return arrived;
}

std::string StepMitesMemberMove::ToString() const
{
    return std::string(naming.step) + "(delay " + std::to_string(delay) + ")";
}

} // namespace Cindral::Dungeon::Timelines
