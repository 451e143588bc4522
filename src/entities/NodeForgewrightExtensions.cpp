/*
 * Answers two yes-or-no questions about a commander without changing any state, one from the
 * current save's Starhold settings and one from an animator parameter.
 */
#include "entities/NodeForgewrightExtensions.h"

#include "entities/NodeForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "platform/animation/Animator.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Entities {

bool NodeForgewrightExtensions::ExtraMovementUsesTacticalPoints()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    // A missing save, Starhold record or settings object leaves this null, and the return below
    // then answers true.
    Saves::SaveDataStarholdSettings* settings =
        state && state->dataStarhold ? state->dataStarhold->settings.get() : nullptr;
    return !settings || settings->ExtraMovement() != 0;
}

bool NodeForgewrightExtensions::HasMechalegs(const NodeForgewright* unit)
{
    if (!unit || !unit->model) return false;
    const Brasswick::Engine::Animator* animator = unit->model->Animator();
    if (!animator) return false;
    // The machine-legs body; the customisation sets the parameter.
    constexpr float stance = 3.0f;
    const float value = animator->GetFloat("Stance");
    // The scale never drops below 3, so the allowed gap near 3 is about 0.000003: 3.000001 passes,
    // 3.001 does not.
    return std::fabs(value - stance) <= 1e-6f * std::max(std::fabs(value), stance);
}

} // namespace Cindral::Dungeon::Entities
