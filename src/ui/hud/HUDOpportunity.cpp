/*
 * Runs an endless scale pulse on the mark's own transform. The authored scale is captured once, by
 * Initialize or by the first Show, and later calls return to it, so a pulse cut off midway cannot
 * shift the base.
 */
#include "ui/hud/HUDOpportunity.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "ui/hud/HUDTween.h"

namespace Cindral::Dungeon::UI {

void HUDOpportunity::Initialize()
{
    baseScale = GetGameObject()->GetTransform().LocalScale();
    initialized = true;
    Hide();
}

void HUDOpportunity::Show()
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    if (!initialized) {
        baseScale = transform.LocalScale();
        initialized = true;
    }
    GetGameObject()->SetActive(true);
    // The old tween must go before the scale is reset, or repeated shows would stack pulses that
    // fight over the same transform.
    Brasswick::Engine::Tweens::KillByTarget(&transform);
    transform.SetLocalScale(baseScale);
    auto pulse = HUDTween::Scale(*GetGameObject(), baseScale + glm::vec3(PULSE_GROWTH), PULSE_SECONDS);
    pulse->SetLoops(-1, Brasswick::Engine::LoopType::Yoyo);
}

void HUDOpportunity::Hide()
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    Brasswick::Engine::Tweens::KillByTarget(&transform);
    if (initialized) transform.SetLocalScale(baseScale);
    GetGameObject()->SetActive(false);
}

void HUDOpportunity::OnDestroy() { Brasswick::Engine::Tweens::KillByTarget(&GetGameObject()->GetTransform()); }

} // namespace Cindral::Dungeon::UI
