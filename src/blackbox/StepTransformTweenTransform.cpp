/*
 * Replaces a transform's running tweens with a move, plus a turn when angles are given, and waits
 * through a shared flag. Start launches the tweens, the move's callbacks raise the flag and Update
 * reads it; a missing or destroyed transform raises it too, so the step cannot wait on something
 * that is gone.
 */
#include "blackbox/StepTransformTweenTransform.h"

#include "blackbox/StepWarnings.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/RotateMode.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepTransformTweenTransform::StepTransformTweenTransform(Brasswick::Engine::Transform* transform, glm::vec3 position,
                                                         float duration)
    : transform(transform), position(position), duration(duration)
{
}

StepTransformTweenTransform::StepTransformTweenTransform(Brasswick::Engine::Transform* transform, glm::vec3 position,
                                                         std::optional<glm::vec3> eulerAngles, float duration,
                                                         Brasswick::Engine::Ease ease)
    : transform(transform), position(position), eulerAngles(eulerAngles), duration(duration), ease(ease)
{
}

void StepTransformTweenTransform::Start()
{
    Brasswick::Engine::Transform* live = transform.Get();
    if (!live) {
        StepWarnings::Missing(*this, "transform");
        *ended = true;
        return;
    }
    // Must come before the new tweens are made, since it stops whatever tweens the transform has
    // at that moment.
    Brasswick::Engine::Tweens::KillByTarget(live, false);
    auto move = Brasswick::Engine::Tweens::Move(*live, position, duration);
    if (ease) move->SetEase(*ease);
    move->OnComplete([state = ended] { *state = true; });
    // A killed move does not run to its end, so without this the step would wait for as long as
    // the transform lives.
    move->OnKill([state = ended] { *state = true; });
    if (eulerAngles) {
        // The turn has no callbacks of its own: it is given the same duration as the move, and the
        // move's end alone ends the step.
        auto turn = Brasswick::Engine::Tweens::Rotate(*live, *eulerAngles, duration,
                                                       Brasswick::Engine::RotateMode::Shortest);
        if (ease) turn->SetEase(*ease);
    }
}

bool StepTransformTweenTransform::Update(float)
{
    // A transform destroyed mid-move takes its tween with it silently.
    if (!transform) *ended = true;
    return *ended;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
