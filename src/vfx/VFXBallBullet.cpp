/*
 * Ties a ball's size, sound and removal to its flight. ResetData shrinks it to nothing, Play
 * starts the sound, the flight and the growth, and ProjectileEnd fades the sound and schedules the
 * removal.
 */
#include "vfx/VFXBallBullet.h"

#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Time.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"

namespace Cindral::Dungeon::Effects {

VFXBallBullet::VFXBallBullet(const char* travellingSound, bool clearsTrails)
    : travellingSound(travellingSound), clearsTrails(clearsTrails)
{
}

// Defined here because the header only forward-declares FmodEventInstance, and unique_ptr needs
// the complete type to delete it.
VFXBallBullet::~VFXBallBullet() = default;

void VFXBallBullet::ResetData()
{
    VFXProjectile::ResetData();
    GetGameObject()->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void VFXBallBullet::Play()
{
    Brasswick::Engine::GameObject* object = GetGameObject();
    // Drops trail points recorded before the launch, which could otherwise show as a streak from
    // an earlier position.
    if (clearsTrails) {
        for (Brasswick::Engine::TrailRenderer* trail : object->GetComponentsInChildren<Brasswick::Engine::TrailRenderer>(true)) {
            trail->Clear();
        }
    }
    fmodBullet = std::make_unique<Brasswick::Sound::FmodEventInstance>(travellingSound, this);
    fmodBullet->Start(0.0f);
    VFX::Play();
    LaunchProjectile();
    Brasswick::Engine::Transform& transform = object->GetTransform();
    Brasswick::Engine::Tweens::Scale(transform, GROWN_SCALE, GROW_TIME)
        ->SetEase(Brasswick::Engine::Ease::InSine)
        .SetTarget(&transform);
}

void VFXBallBullet::ProjectileEnd()
{
    // The sound exists only once Play has run, so an end that comes earlier has nothing to stop.
    if (fmodBullet) fmodBullet->Stop(SOUND_FADE_OUT);
    // The timer captures an ObjectRef, so a ball destroyed in the meantime is left alone.
    Brasswick::Utils::TimeManager::Delay(HIDE_AFTER, [self = Brasswick::Engine::ObjectRef<VFXBallBullet>(this)] {
        if (VFXBallBullet* bullet = self.Get()) bullet->HideBullet();
    });
}

void VFXBallBullet::HideBullet() { Destroy(); }

void VFXBallBullet::Update()
{
    VFXProjectile::Update();
    OnUpdate.Invoke(Brasswick::Engine::Time::DeltaTime());
}

glm::vec3 VFXBallBullet::GetPosition() const { return GetGameObject()->GetTransform().Position(); }

} // namespace Cindral::Dungeon::Effects
