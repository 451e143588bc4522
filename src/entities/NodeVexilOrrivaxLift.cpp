/*
 * Moves the lift and passes start and stop on to its steps, which do their own scrolling. Step
 * paths are read into stepPaths, resolved to references in Awake, and gathered by GetSteps
 * whenever the lift changes state. Activate starts the steps once the lift is up, while Deactivate
 * only flags them, so that a scrolling step finishes its climb before it parks.
 */
#include "entities/NodeVexilOrrivaxLift.h"

#include "entities/NodeVexilOrrivaxLiftStep.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

namespace Cindral::Dungeon::Entities {

using Brasswick::Engine::ChildPath;

namespace {

// The order matters: entry i here belongs to stepPaths[i] and to the i-th reference in Awake's
// array.
constexpr ChildPath::Field STEP_FIELDS[] = {
    ChildPath::Holding<NodeVexilOrrivaxLiftStep>("step1", "NodeVexilOrrivaxLiftStep"),
    ChildPath::Holding<NodeVexilOrrivaxLiftStep>("step2", "NodeVexilOrrivaxLiftStep"),
    ChildPath::Holding<NodeVexilOrrivaxLiftStep>("step3", "NodeVexilOrrivaxLiftStep"),
};

} // namespace

void NodeVexilOrrivaxLift::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Component::LoadFields(fields);
    baseYPosition = fields.GetFloat("baseYPosition", baseYPosition);
    ChildPath::Load(fields, STEP_FIELDS, stepPaths);
}

void NodeVexilOrrivaxLift::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Component::CheckFieldPaths(fields);
    ChildPath::CheckAll(fields, *GetGameObject(), STEP_FIELDS, stepPaths);
}

void NodeVexilOrrivaxLift::Awake()
{
    const auto& owner = *GetGameObject();
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxLiftStep>* steps[] = {&step1, &step2, &step3};
    for (int i = 0; i < 3; ++i) {
        if (!stepPaths[i].empty()) *steps[i] = ChildPath::Find<NodeVexilOrrivaxLiftStep>(owner, stepPaths[i]);
    }
}

std::vector<NodeVexilOrrivaxLiftStep*> NodeVexilOrrivaxLift::GetSteps() const
{
    std::vector<NodeVexilOrrivaxLiftStep*> steps;
    for (const auto* step : {&step1, &step2, &step3}) {
        if (NodeVexilOrrivaxLiftStep* held = step->Get()) steps.push_back(held);
    }
    return steps;
}

void NodeVexilOrrivaxLift::Activate(bool instant)
{
    // An unset optional equals neither true nor false, so the first call goes through whether it
    // is Activate or Deactivate.
    if (isActive == true) return;
    isActive = true;
    auto& transform = GetGameObject()->GetTransform();
    if (instant) {
        // This sets all three world coordinates, so x and z become 0 too, whereas the tween below
        // changes the height alone.
        transform.SetPosition(glm::vec3(0.0f));
        for (NodeVexilOrrivaxLiftStep* step : GetSteps()) step->isActive = true;
        return;
    }
    Brasswick::Engine::ObjectRef<NodeVexilOrrivaxLift> self = this;
    // Speed-based, so SPEED is a rate and not a duration: from a height of -60 the rise takes 60 /
    // 30 = 2 seconds.
    Brasswick::Engine::Tweens::MoveAxis(transform, 1, 0.0f, SPEED)
        ->SetSpeedBased()
        .SetEase(Brasswick::Engine::Ease::Linear)
        .OnComplete([self] {
            // The callback runs after this call has returned, so it goes through a reference and
            // tests it instead of capturing a bare pointer to the lift.
            if (NodeVexilOrrivaxLift* lift = self.Get()) {
                for (NodeVexilOrrivaxLiftStep* step : lift->GetSteps()) step->isActive = true;
            }
        });
}

void NodeVexilOrrivaxLift::Deactivate(bool instant)
{
    if (isActive == false) return;
    isActive = false;
    if (instant) GetGameObject()->GetTransform().SetPosition(glm::vec3(0.0f, baseYPosition, 0.0f));
    for (NodeVexilOrrivaxLiftStep* step : GetSteps()) step->needDeactive = true;
}

} // namespace Cindral::Dungeon::Entities
