/*
 * Moves a member built with its swarm to its destination and leaves the tween to signal
 * completion.
 */
#include "timelines/StepNodeMitesExitCrawlith.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

namespace Cindral::Dungeon::Timelines {

void StepNodeMitesExitCrawlith::Leave(Brasswick::Engine::GameObject& model, Entities::NodeMites& /*swarm*/,
                                      std::function<void()> done)
{
    auto move = Brasswick::Engine::Tweens::Move(model.GetTransform(), destination, MOVE_SPEED);
    // Speed-based, the tween reads MOVE_SPEED as units per second, not as a duration: 3 units of
    // distance take 1.5 s.
    move->SetSpeedBased(true);
    move->SetEase(Brasswick::Engine::Ease::InOutSine);
    move->SetDelay(GetDelay());
    move->OnKill(std::move(done));
}

} // namespace Cindral::Dungeon::Timelines
