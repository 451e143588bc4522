/*
 * Fires four slugs one after another at scattered points and plays a flash and a hit explosion for
 * each. LoadFields and InitializeVfx resolve the parts, SetDestination picks the landing points,
 * and Play starts the shots on timers. An arrival comes from the slug's event or, when the slug
 * has vanished, from Update, and the arrived flags let it count once. Listeners can destroy the
 * container in the middle of a step, so delayed calls and the steps after an event go through a
 * reference that turns null.
 */
#include "vfx/VFXBrutePistolContainer.h"

#include "framework/Utils/TimeManager.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "platform/core/Log.h"
#include "platform/core/RandomGenerator.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "vfx/VFXBrutePistolBarrel.h"
#include "vfx/VFXBrutePistolBullet.h"
#include "vfx/VFXBrutePistolHitExplosion.h"
#include "vfx/VFXGuardedListener.h"
#include "vfx/VFXRequiredParts.h"

#include <cmath>

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ObjectRef;

namespace {

// The order is an index contract with InitializeVfx: entries 0 to 3 are slugs, 4 to 7 flashes and
// 8 to 11 hit explosions, and paths keeps the same positions. The shot with index 2 therefore uses
// paths[2], paths[6] and paths[10].
constexpr ChildPath::Field PARTS[] = {
    ChildPath::Holding<VFXBrutePistolBullet>("bullet1", "VFXBrutePistolBullet"),
    ChildPath::Holding<VFXBrutePistolBullet>("bullet2", "VFXBrutePistolBullet"),
    ChildPath::Holding<VFXBrutePistolBullet>("bullet3", "VFXBrutePistolBullet"),
    ChildPath::Holding<VFXBrutePistolBullet>("bullet4", "VFXBrutePistolBullet"),
    ChildPath::Holding<VFXBrutePistolBarrel>("barrelExplosion1", "VFXBrutePistolBarrel"),
    ChildPath::Holding<VFXBrutePistolBarrel>("barrelExplosion2", "VFXBrutePistolBarrel"),
    ChildPath::Holding<VFXBrutePistolBarrel>("barrelExplosion3", "VFXBrutePistolBarrel"),
    ChildPath::Holding<VFXBrutePistolBarrel>("barrelExplosion4", "VFXBrutePistolBarrel"),
    ChildPath::Holding<VFXBrutePistolHitExplosion>("hitExplosion1", "VFXBrutePistolHitExplosion"),
    ChildPath::Holding<VFXBrutePistolHitExplosion>("hitExplosion2", "VFXBrutePistolHitExplosion"),
    ChildPath::Holding<VFXBrutePistolHitExplosion>("hitExplosion3", "VFXBrutePistolHitExplosion"),
    ChildPath::Holding<VFXBrutePistolHitExplosion>("hitExplosion4", "VFXBrutePistolHitExplosion"),
};

Brasswick::Camera::CameraContainer* BattleRig()
{
    Brasswick::Rendering::Engine3D* view = Dungeon::Battle::BattleManager::engine3D;
    return view ? view->ContainerCamera() : nullptr;
}

// The scatter draws from a stream of its own: how a burst looks never moves the game's
// seeded draws.
glm::vec3 InsideUnitSphere()
{
    // One fixed-seed stream shared by all these containers, so successive bursts continue it
    // instead of repeating the same scatter.
    static Brasswick::Engine::RandomGenerator scatter(0x5ca77e5u);
    // Dropping 8 bits of a 32-bit draw leaves 24, which a float holds exactly. The result runs
    // from -1 up to but not including 1; a draw of 0x80000000 gives 0.
    const auto unit = [] { return static_cast<float>(scatter.Next() >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f; };
    for (;;) {
        const glm::vec3 point(unit(), unit(), unit());
        // Points in the corners of the cube are thrown away, which keeps the scatter even through
        // the ball. About 52 of 100 points are kept, so the loop seldom takes more than a few
        // passes.
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) return point;
    }
}

} // namespace

void VFXBrutePistolContainer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXRequiredParts::Load(fields, PARTS, paths);
    impactAreaRange = fields.GetFloat("impactAreaRange", impactAreaRange);
    if (!std::isfinite(impactAreaRange) || impactAreaRange < 0.0f) {
        Brasswick::Engine::Log::Error(fields.Context() +
                                      ": field \"impactAreaRange\" must be a finite number of 0 or more; 0 is used");
        impactAreaRange = 0.0f;
    }
}

void VFXBrutePistolContainer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXRequiredParts::Check(fields, *GetGameObject(), PARTS, paths);
}

void VFXBrutePistolContainer::InitializeVfx()
{
    // The delegates hold a reference instead of this, since a slug may raise its arrival after the
    // container is gone. They are stored so that Remove can later be given the same delegate that
    // was added.
    const ObjectRef<VFXBrutePistolContainer> self(this);
    for (int i = 0; i < SHOTS; ++i) {
        onReached[i] = Brasswick::Delegates::Delegate<VFXProjectileHandle>([self, i](VFXProjectileHandle) {
            if (VFXBrutePistolContainer* container = self.Get()) container->OnProjectileDestinationReached(i);
        });
    }
    onLastHitEnded = VFXGuardedListener::Make(this, &VFXBrutePistolContainer::HitExplosionEnded);
    const Brasswick::Engine::GameObject& root = *GetGameObject();
    for (int i = 0; i < SHOTS; ++i) bullets[i] = ChildPath::Find<VFXBrutePistolBullet>(root, paths[i]);
    for (int i = 0; i < SHOTS; ++i) barrelExplosions[i] = ChildPath::Find<VFX>(root, paths[SHOTS + i]);
    for (int i = 0; i < SHOTS; ++i) hitExplosions[i] = ChildPath::Find<VFX>(root, paths[2 * SHOTS + i]);
    for (const auto& bullet : bullets) {
        if (bullet) AddVfx(bullet.Get());
    }
    for (const auto& flash : barrelExplosions) {
        if (flash) AddVfx(flash.Get());
    }
    for (const auto& hit : hitExplosions) {
        if (hit) AddVfx(hit.Get());
    }
}

void VFXBrutePistolContainer::SetDestination(glm::vec3 value)
{
    VFXProjectileContainer::SetDestination(value);
    const glm::vec3 from = GetGameObject()->GetTransform().Position();
    for (int i = 0; i < SHOTS; ++i) {
        // With a range of 2 each slug lands at most 2 units from the target. Its explosion gets
        // the same point, while the flashes below aim at the unscattered target.
        const glm::vec3 point = value + InsideUnitSphere() * impactAreaRange;
        if (VFXBrutePistolBullet* bullet = bullets[i].Get()) bullet->SetDestination(point);
        if (VFX* hit = hitExplosions[i].Get()) hit->SetPosition(point, point - from, true);
    }
    for (const auto& handle : barrelExplosions) {
        if (VFX* flash = handle.Get()) flash->SetPosition(from, value - from, true);
    }
}

void VFXBrutePistolContainer::Play()
{
    const ObjectRef<VFXBrutePistolContainer> self(this);
    Shot(0);
    for (int i = 1; i < SHOTS; ++i) {
        if (!self) return;
        Brasswick::Utils::TimeManager::Delay(SHOT_INTERVAL * static_cast<float>(i), [self, i] {
            if (VFXBrutePistolContainer* container = self.Get()) container->Shot(i);
        });
    }
}

void VFXBrutePistolContainer::Shot(int index)
{
    // A shot fires once, even when Play is called again, and none leaves after the burst has
    // ended.
    if (fired[index] || done) return;
    fired[index] = true;
    // From the first shot on, LateUpdate no longer moves the container to the start node, so it
    // stays where it fired.
    if (index == 0) startTransform = nullptr;
    const ObjectRef<VFXBrutePistolContainer> self(this);
    if (VFX* flash = barrelExplosions[index].Get()) flash->Play();
    if (!self) return;
    VFXBrutePistolBullet* bullet = bullets[index].Get();
    if (!bullet) {
        OnProjectileDestinationReached(index);
        return;
    }
    // Subscribed before Play, so an arrival raised during Play itself is not missed.
    bullet->OnProjectileDestinationReached.Add(onReached[index]);
    bullet->Play();
}

void VFXBrutePistolContainer::OnProjectileDestinationReached(int index)
{
    if (arrived[index] || done) return;
    // Set before the event goes out, so a listener that leads back here finds the slug already
    // counted.
    arrived[index] = true;
    const ObjectRef<VFXBrutePistolContainer> self(this);
    TriggerOnDestinationReached();
    if (!self) return;
    VFXBrutePistolBullet* bullet = bullets[index].Get();
    if (bullet) bullet->OnProjectileDestinationReached.Remove(onReached[index]);
    if (index < SHOTS - 1) {
        if (VFX* hit = hitExplosions[index].Get()) hit->Play();
    } else {
        // Completion belongs to index 3, not to the number of arrivals, and is raised before the
        // last explosion starts.
        TriggerOnCompleted();
        if (!self) return;
        if (VFX* hit = hitExplosions[index].Get()) {
            hit->OnEnded.Add(onLastHitEnded);
            hit->Play();
        }
    }
    if (!self) return;
    // Looked up again, because the listeners called above may have removed the slug.
    if (VFXBrutePistolBullet* landed = bullets[index].Get()) {
        const Brasswick::Engine::GameObject& object = *landed->GetGameObject();
        for (std::size_t child = 0; child < object.ChildCount(); ++child) object.GetChild(child)->SetActive(false);
    }
    if (Brasswick::Camera::CameraContainer* rig = BattleRig()) rig->Shake(SHAKE);
}

void VFXBrutePistolContainer::HitExplosionEnded(VFXHandle ended)
{
    if (VFX* hit = ended.Get()) hit->OnEnded.Remove(onLastHitEnded);
    Leave();
}

void VFXBrutePistolContainer::Leave()
{
    if (done) return;
    // Set before Destroy, so OnDestroyed listeners and pending shots find the burst closed.
    done = true;
    Destroy();
}

void VFXBrutePistolContainer::Update()
{
    VFXProjectileContainer::Update();
    if (done) return;
    // Removed from outside: nothing will raise what the burst waits for.
    for (int i = 0; i < SHOTS && !done; ++i) {
        if (fired[i] && !arrived[i] && !bullets[i]) OnProjectileDestinationReached(i);
    }
    // The last explosion has vanished or was not found, so its OnEnded cannot be what ends the
    // container.
    if (!done && arrived[SHOTS - 1] && !hitExplosions[SHOTS - 1]) Leave();
}

} // namespace Cindral::Dungeon::Effects
