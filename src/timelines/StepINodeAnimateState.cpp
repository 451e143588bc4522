#include "timelines/StepINodeAnimateState.h"

#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

using Brasswick::Engine::Animator;

StepINodeAnimateState::StepINodeAnimateState(Entities::INode* unit, Entities::NodeConfig::TRIGGER trigger, bool instant)
    : node(unit ? unit->Get() : nullptr), trigger(trigger)
{
    SetInstant(instant);
}

std::string StepINodeAnimateState::ToString() const
{
    const Entities::Node* unit = node.Get();
    const std::string name = unit && unit->GetGameObject() ? unit->GetGameObject()->Name() : std::string("(none)");
    return Step::ToString() + " " + name + " " + Entities::NodeConfig::ToString(trigger);
}

void StepINodeAnimateState::Start()
{
    Entities::Node* unit = node.Get();
    Brasswick::Rendering::NodeRenderer3D* renderer = unit ? unit->GetNodeRenderer() : nullptr;
    if (!renderer) return;
    const std::string name = Entities::NodeConfig::ToString(trigger);
    for (Brasswick::Rendering::NodeRenderer3DModel* model : renderer->GetModels()) {
        Animator* animator = model ? model->Animator() : nullptr;
        if (!animator || !animator->HasParameter(name)) continue;
        animator->SetTrigger(name);
        watched.push_back({Brasswick::Engine::ObjectRef<Animator>(animator), animator->CurrentStateName(),
                           animator->NormalizedTime(), false});
    }
}

bool StepINodeAnimateState::Update(float)
{
    if (watched.empty()) return true;
    bool ended = false;
    // Every animator is brought up to date, so none misses its entry while another ends.
    for (Watched& one : watched) ended = StateEnded(one) || ended;
    return ended;
}

bool StepINodeAnimateState::StateEnded(Watched& watched)
{
    const Animator* animator = watched.animator.Get();
    if (!animator || !animator->Enabled()) return true;
    const std::string& state = animator->CurrentStateName();
    const float time = animator->NormalizedTime();
    if (!watched.entered) {
        // The trigger takes it to another state, or back into the same one from its start.
        if (state != watched.from || time < watched.lastTime) {
            watched.entered = true;
            watched.from = state;
        }
        watched.lastTime = time;
        return false;
    }
    const bool ended = state != watched.from || time < watched.lastTime || time >= 1.0f;
    watched.lastTime = time;
    return ended;
}

} // namespace Cindral::Dungeon::Timelines
