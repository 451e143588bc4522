#include "timelines/StepINodeAnimatorPauseForSeconds.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/animation/Animator.h"

namespace Cindral::Dungeon::Timelines {

StepINodeAnimatorPauseForSeconds::StepINodeAnimatorPauseForSeconds(Entities::INode* unit, float seconds)
    : node(unit ? unit->Get() : nullptr), seconds(seconds)
{
}

void StepINodeAnimatorPauseForSeconds::Start()
{
    elapsed = 0.0f;
    SetSpeeds(0.0f);
}

bool StepINodeAnimatorPauseForSeconds::Update(float deltaTime)
{
    elapsed += deltaTime;
    return elapsed >= seconds;
}

void StepINodeAnimatorPauseForSeconds::End()
{
    SetSpeeds(1.0f);
}

void StepINodeAnimatorPauseForSeconds::SetSpeeds(float speed)
{
    Entities::Node* unit = node.Get();
    Brasswick::Rendering::NodeRenderer3D* renderer = unit ? unit->GetNodeRenderer() : nullptr;
    if (!renderer) return;
    for (Brasswick::Rendering::NodeRenderer3DModel* model : renderer->GetModels()) {
        if (Brasswick::Engine::Animator* animator = model ? model->Animator() : nullptr) animator->SetSpeed(speed);
    }
}

} // namespace Cindral::Dungeon::Timelines
