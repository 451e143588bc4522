/*
 * Turns the unit's pivot either at once or with a tween started in Start, and Update polls for the
 * end. The tween's callback and the step share the isCompleted flag, which the shortcuts in Start
 * set as well. A unit lost before or during the turn is reported through `missing`, which then
 * decides when the step is done.
 */
#include "timelines/StepINodeRotate.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "timelines/TweenConfig.h"

namespace Cindral::Dungeon::Timelines {

StepINodeRotate::StepINodeRotate(Entities::INode* node, glm::vec3 eulerAngles, float degreesPerSeconds,
                                 Brasswick::Engine::Ease easing, Brasswick::Engine::RotateMode rotateMode)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::Node>(node ? node->Get() : nullptr)),
      eulerAngles(eulerAngles),
      degreesPerSeconds(degreesPerSeconds),
      easing(easing),
      rotateMode(rotateMode),
      unitName(Config::NodeName::Of(node))
{
}

void StepINodeRotate::Start()
{
    Entities::Node* unit = item.Get();
    if (!unit) {
        missing.Report(*this, "unit " + unitName);
        return;
    }
    Brasswick::Engine::GameObject* pivot = unit->GetPivot();
    if (!pivot) {
        *isCompleted = true;
        return;
    }
    Brasswick::Engine::Transform& transform = pivot->GetTransform();
    // Written as a negation so that a NaN speed also takes the instant path.
    if (!(degreesPerSeconds > 0.0f)) {
        transform.SetEulerAngles(eulerAngles);
        *isCompleted = true;
        return;
    }
    Brasswick::Engine::Tweens::KillById(TweenConfig::IdFor(*unit->GetGameObject(), TweenConfig::ID::TWEEN_LOOK_AT));
    auto tween = Brasswick::Engine::Tweens::Rotate(transform, eulerAngles, degreesPerSeconds, rotateMode);
    // Speed-based, the value passed as duration counts as degrees per second: a 90 degree turn at
    // 45 takes 2 seconds.
    tween->SetSpeedBased().SetEase(easing);
    // The lambda holds its own reference to the flag, not the step, so it may run after the step
    // is destroyed.
    tween->OnComplete([state = isCompleted] { *state = true; });
}

bool StepINodeRotate::Update(float)
{
    if (missing.IsReported()) return missing.Done();
    // Tested before the unit, so a unit that vanishes after its turn has finished causes no error.
    if (*isCompleted) return true;
    // The rotation dies silently with the unit.
    if (!item.Get()) {
        missing.Report(*this, "unit " + unitName);
        return missing.Done();
    }
    return false;
}

} // namespace Cindral::Dungeon::Timelines
