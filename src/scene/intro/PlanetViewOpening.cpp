/*
 * Opens the planet view with one delayed scale tween whose completion triggers all the rest.
 * Nothing waits for it: Start returns at once, and effects, loop and cards follow about 2.5 s
 * later.
 */
#include "scene/intro/PlanetViewOpening.h"

#include "framework/sound/FmodEventInstance.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

namespace Cindral::Scene {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Tweens;

void PlanetViewOpening::Start(GameObject& rotator, GameObject* fxs, GameObject* portalCards,
                              std::shared_ptr<Brasswick::Sound::FmodEventInstance> loop, float loopFade)
{
    rotator.SetActive(true);
    Brasswick::Engine::Transform* turning = &rotator.GetTransform();
    // Set to zero before the tween exists, so the rotator does not show at full size during the
    // 0.5 s delay.
    turning->SetLocalScale(glm::vec3(0.0f));
    // Checked references, because these objects may be destroyed before the callback runs. The
    // loop is captured as a shared pointer and so stays alive until then.
    const ObjectRef<GameObject> effects(fxs);
    const ObjectRef<GameObject> cards(portalCards);
    Tweens::Scale(*turning, 1.0f, 2.0f)
        ->SetDelay(0.5f)
        .SetEase(Brasswick::Engine::Ease::InOutSine)
        .SetTarget(turning)
        .OnComplete([effects, cards, loop, loopFade] {
            if (effects) effects->SetActive(true);
            if (loop) loop->Start(loopFade);
            // Tested last, so missing cards do not hold back the effects or the sound.
            if (!cards) return;
            cards->SetActive(true);
            Brasswick::Engine::Transform* moving = &cards->GetTransform();
            moving->SetLocalPosition(glm::vec3(0.0f, -5.0f, 0.0f));
            Tweens::MoveAxis(*moving, 1, -2.0f, 0.5f, true)->SetEase(Brasswick::Engine::Ease::OutExpo).SetTarget(moving);
        });
}

} // namespace Cindral::Scene
