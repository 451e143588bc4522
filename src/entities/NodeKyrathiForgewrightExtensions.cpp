/*
 * Answers from the unit's live animator, not from saved data, which body stance the unit is in.
 */
#include "entities/NodeKyrathiForgewrightExtensions.h"

#include "entities/NodeKyrathiForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Entities {

bool NodeKyrathiForgewrightExtensions::HasMechalegs(const NodeKyrathiForgewright* unit)
{
    Hub::CustomizationForgewrightModel* body = unit ? unit->GetModel() : nullptr;
    const Brasswick::Engine::Animator* animator = body ? body->Animator() : nullptr;
    if (!animator) return false;
    // The machine-legs body; the customisation sets the parameter.
    constexpr float stance = 3.0f;
    const float value = animator->GetFloat("Stance");
    // The tolerance grows with the larger of the two values: near 3 it is about 0.000003, so
    // 3.000002 passes and 3.00001 does not.
    return std::fabs(value - stance) <= 1e-6f * std::max(std::fabs(value), stance);
}

} // namespace Cindral::Dungeon::Entities
