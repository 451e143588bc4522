/*
 * Puts a platform whose record says it has not risen into its sunk state, in two halves. The game
 * effects switch its colliders off, and the steps queue the move down. Both halves ask Sunk first,
 * so a risen platform, or one without a record, is left untouched.
 */
#include "actions/ActionEmergePlatformOnBattleInizialized.h"

#include "blackbox/StepTransformTweenTransform.h"
#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformData.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"

#include <memory>
#include <optional>

namespace Cindral::Dungeon::Actions {

namespace {

bool Sunk(const Entities::EmergePlatform* platform)
{
    const auto& record = platform ? platform->GetEmergePlatformData() : nullptr;
    return record && !record->isEmerged;
}

} // namespace

void ActionEmergePlatformOnBattleInizialized::ManageGameEffects()
{
    if (!Sunk(item)) return;
    for (Brasswick::Engine::Collider* collider : item->GetGameObject()->GetComponentsInChildren<Brasswick::Engine::Collider>(true)) {
        collider->SetEnabled(false);
    }
}

void ActionEmergePlatformOnBattleInizialized::ManageSteps()
{
    if (!Sunk(item)) return;
    Brasswick::Engine::Transform& transform = item->GetGameObject()->GetTransform();
    // Starts from the present position so that x and z are kept. The height is replaced, not
    // lowered: a platform at (4, 3, 7) is sent to (4, SUNK_HEIGHT, 7).
    glm::vec3 below = transform.Position();
    below.y = Entities::EmergePlatform::SUNK_HEIGHT;
    AppendStep(std::make_shared<Blackbox::Steps::StepTransformTweenTransform>(&transform, below, std::nullopt, 0.0f,
                                                                              Brasswick::Engine::Ease::InSine));
}

} // namespace Cindral::Dungeon::Actions
