/*
 * Ends the staff's beam in two independent parts: a tween that narrows and then hides the object,
 * and a timer that calls End after emission has stopped.
 */
#include "vfx/VFXThalvernBeam.h"

#include "framework/Utils/TimeManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

namespace Cindral::Dungeon::Effects {

void VFXThalvernBeam::ProjectileEnd()
{
    const Brasswick::Engine::ObjectRef<VFXThalvernBeam> self(this);
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> object(GetGameObject());
    // A second call replaces the running tween, so two never scale the same object.
    if (shrink) shrink->Kill();
    shrink = Brasswick::Engine::Tweens::Scale(GetGameObject()->GetTransform(), glm::vec3(0.1f, 1.0f, 0.1f), 1.0f);
    shrink->SetEase(Brasswick::Engine::Ease::InSine);
    shrink->OnComplete([object] {
        if (Brasswick::Engine::GameObject* beam = object.Get()) beam->SetActive(false);
    });
    StopParticules();
    // Later than the 1 s tween, so the beam is hidden before End runs.
    Brasswick::Utils::TimeManager::Delay(1.5f, [self] {
        if (VFXThalvernBeam* beam = self.Get()) beam->End();
    });
}

void VFXThalvernBeam::OnDestroy()
{
    if (shrink) shrink->Kill();
    VFXStretchedBeam::OnDestroy();
}

} // namespace Cindral::Dungeon::Effects
