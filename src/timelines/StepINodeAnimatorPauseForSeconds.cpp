/*
 * Freezes a unit's animators by setting their speed to 0 in Start, counts frame time in Update and
 * sets the speed to 1 in End. Both speed changes go through SetSpeeds, which looks the models up
 * afresh on each call.
 */
#include "timelines/StepINodeAnimatorPauseForSeconds.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "helpers/NodeName.h"
#include "platform/animation/Animator.h"

#include <sstream>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Rendering::NodeRenderer3DModel;

StepINodeAnimatorPauseForSeconds::StepINodeAnimatorPauseForSeconds(Entities::INode* unit, float duration)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::Node>(unit ? unit->Get() : nullptr)),
      duration(duration),
      unitName(Config::NodeName::Of(unit))
{
}

std::string StepINodeAnimatorPauseForSeconds::ToString() const
{
    std::ostringstream text;
    text << Step::ToString() << " pausing for: " << duration;
    return text.str();
}

void StepINodeAnimatorPauseForSeconds::Start()
{
    timer = 0.0f;
    if (!item.Get()) {
        missing.Report(*this, "unit " + unitName);
        return;
    }
    SetSpeeds(0.0f);
}

bool StepINodeAnimatorPauseForSeconds::Update(float deltaTime)
{
    if (missing.IsReported()) return missing.Done();
    if (!item.Get()) {
        missing.Report(*this, "unit " + unitName);
        return missing.Done();
    }
    timer += deltaTime;
    // With a duration of 1 and frames of 0.4 s the timer reads 0.4, 0.8, 1.2, so the step is done
    // in the third frame; a duration of 0 or less is done in the first.
    return duration <= timer;
}

void StepINodeAnimatorPauseForSeconds::End()
{
    SetSpeeds(1.0f);
}

void StepINodeAnimatorPauseForSeconds::SetSpeeds(float speed)
{
    // A unit gone or without a renderer is passed over silently, so End may call this after the
    // unit has died.
    Entities::Node* unit = item.Get();
    Brasswick::Rendering::NodeRenderer3D* renderer = unit ? unit->GetNodeRenderer() : nullptr;
    if (!renderer) return;
    for (NodeRenderer3DModel* model : renderer->Gets<NodeRenderer3DModel>()) {
        if (Brasswick::Engine::Animator* animator = model->Animator()) animator->SetSpeed(speed);
    }
}

} // namespace Cindral::Dungeon::Timelines
