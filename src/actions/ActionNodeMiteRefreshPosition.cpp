/*
 * Fixes a centre point when the action is made, then pairs slot i with member i to build two
 * bulks, one of reparents and one of glides. ManageSteps reuses the stored point, so a swarm that
 * moves in between is still laid out around the old one.
 */
#include "actions/ActionNodeMiteRefreshPosition.h"

#include "blackbox/StepBulk.h"
#include "blackbox/StepTransformReparent.h"
#include "blackbox/StepTransformTweenTransform.h"
#include "entities/NodeMites.h"
#include "grid/GridNode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeMiteRefreshPosition::ActionNodeMiteRefreshPosition(Entities::NodeMites* swarm, float duration)
    : ActionItem(swarm), duration(duration)
{
    // With no swarm, or with neither a graph cell nor an object, the point stays at the origin.
    if (!swarm) return;
    const Grids::GridNode* cell = swarm->GetGridNode();
    if (cell && cell->GetGraphNode()) {
        mitePosition = cell->Position();
    } else if (Brasswick::Engine::GameObject* object = swarm->GetGameObject()) {
        mitePosition = object->GetTransform().Position();
    }
}

void ActionNodeMiteRefreshPosition::ManageSteps()
{
    if (!item) return;
    auto reparents = std::make_shared<Blackbox::Steps::StepBulk>();
    auto glides = std::make_shared<Blackbox::Steps::StepBulk>();
    const auto slots = item->GetPositions();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Brasswick::Engine::GameObject* slot = slots[i] ? slots[i]->position.Get() : nullptr;
        Brasswick::Engine::GameObject* model = item->GetMiteModel(static_cast<int>(i));
        // A slot past the last member, or one whose object is gone, has nothing to move.
        if (!slot || !model) continue;
        Brasswick::Engine::Transform& member = model->GetTransform();
        reparents->AddStep(std::make_shared<Blackbox::Steps::StepTransformReparent>(&member, &slot->GetTransform(), true));
        // The target is the fixed point plus the slot's local offset: (4, 0, 2) and (0.5, 0, -0.5)
        // give (4.5, 0, 1.5). The rotation and scale of the slot's parent play no part.
        glides->AddStep(std::make_shared<Blackbox::Steps::StepTransformTweenTransform>(
            &member, mitePosition + slot->GetTransform().LocalPosition(), duration));
    }
    AppendStep(reparents);
    AppendStep(glides);
}

} // namespace Cindral::Dungeon::Actions
