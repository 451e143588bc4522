/*
 * Animates the explosion's size with two scale tweens and ties its end to the second one. Play
 * starts the swell, while DefineEnd sets a timer that starts the shrink, whose completion calls
 * End. Both tweens are kept so that they can be killed before a restart or on destruction.
 */
#include "vfx/VFXTorsionCannonHitExplosion.h"

#include "framework/Utils/TimeManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

namespace Cindral::Dungeon::Effects {

void VFXTorsionCannonHitExplosion::Play()
{
    VFX::Play();
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    transform.SetLocalScale(glm::vec3(0.1f));
    if (swell) swell->Kill();
    swell = Brasswick::Engine::Tweens::Scale(transform, glm::vec3(1.0f), 0.1f);
    swell->SetEase(Brasswick::Engine::Ease::InSine);
}

void VFXTorsionCannonHitExplosion::DefineEnd()
{
    const Brasswick::Engine::ObjectRef<VFXTorsionCannonHitExplosion> self(this);
    // With a duration of 2, the shrink starts at 2 s and End comes at 2.5 s. The callbacks hold a
    // handle, so an explosion destroyed earlier is skipped.
    Brasswick::Utils::TimeManager::Delay(duration, [self] {
        VFXTorsionCannonHitExplosion* explosion = self.Get();
        if (!explosion) return;
        if (explosion->shrink) explosion->shrink->Kill();
        explosion->shrink = Brasswick::Engine::Tweens::Scale(explosion->GetGameObject()->GetTransform(), glm::vec3(0.0f), 0.5f);
        explosion->shrink->SetEase(Brasswick::Engine::Ease::InSine);
        explosion->shrink->OnComplete([self] {
            if (VFXTorsionCannonHitExplosion* ended = self.Get()) ended->End();
        });
    });
}

void VFXTorsionCannonHitExplosion::OnDestroy()
{
    if (swell) swell->Kill();
    if (shrink) shrink->Kill();
    VFX::OnDestroy();
}

} // namespace Cindral::Dungeon::Effects
