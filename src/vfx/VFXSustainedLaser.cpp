/*
 * Stretches a beam from its own position to a destination, grows it, holds it and collapses it, as
 * its profile says. LoadFields and CheckFieldPaths settle the child paths, and Awake turns them
 * into references. Play starts a growth tween whose end, through Grown, reports the arrival;
 * ProjectileEnd waits out the hold before StopLaser, which starts the collapse and schedules End.
 * On a beam without pivots SetDestination must come before Play, which takes the scale it finds as
 * the growth's goal. Delays and tween callbacks hold object references, so a beam or pivot removed
 * meanwhile is skipped.
 */
#include "vfx/VFXSustainedLaser.h"

#include "framework/Utils/TimeManager.h"
#include "framework/rendering/Engine3D.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "tasks/battle/BattleManager.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::ParticleSystem;
using Brasswick::Engine::Transform;
using Brasswick::Utils::TimeManager;

namespace {

// Seconds from StopLaser to End. It outlasts the default 0.9 s collapse, so the far pivot can
// shrink and hide first; a profile with a collapse over 1.5 s would be cut short.
constexpr float END_AFTER_STOP = 1.5f;
// The torsion beam's far-end pivot is authored this long along Z.
constexpr float FAR_PIVOT_LENGTH = 23.69f;
// Same order as MUZZLE_1 to MUZZLE_3 in Path: loading and checking pair the two by offset.
const char* const MUZZLE_FIELDS[] = {"barrelVFX1", "barrelVFX2", "barrelVFX3"};

// Null while the battle manager has no 3D view.
Brasswick::Camera::CameraContainer* BattleRig()
{
    Brasswick::Rendering::Engine3D* view = Dungeon::Battle::BattleManager::engine3D;
    return view ? view->ContainerCamera() : nullptr;
}

} // namespace

// The profile is copied, but its field names are only pointers, so they must outlive the beam, as
// string literals do.
VFXSustainedLaser::VFXSustainedLaser(const Profile& profile) : profile(profile) {}

void VFXSustainedLaser::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXProjectile::LoadFields(fields);
    // Only the paths this profile uses are read; the others stay empty and go unchecked.
    if (profile.pivots) {
        paths[FAR] = fields.GetString(profile.farField, paths[FAR]);
        paths[NEAR] = fields.GetString(profile.nearField, paths[NEAR]);
    }
    if (profile.muzzleSystems) {
        for (int i = 0; i < 3; ++i) paths[MUZZLE_1 + i] = fields.GetString(MUZZLE_FIELDS[i], paths[MUZZLE_1 + i]);
    }
}

void VFXSustainedLaser::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXProjectile::CheckFieldPaths(fields);
    const GameObject& owner = *GetGameObject();
    // Tests for an empty path apart from the lookup, so that a field left out is reported with the
    // part it should name.
    auto required = [&](const char* field, const std::string& path, const char* part) {
        if (path.empty()) fields.Fail(field, std::string("names no ") + part + "; the beam needs it");
    };
    if (profile.pivots) {
        required(profile.farField, paths[FAR], "far-end pivot");
        required(profile.nearField, paths[NEAR], "muzzle-end pivot");
        ChildPath::CheckObject(fields, owner, profile.farField, paths[FAR]);
        ChildPath::CheckObject(fields, owner, profile.nearField, paths[NEAR]);
    }
    if (profile.muzzleSystems) {
        for (int i = 0; i < 3; ++i) {
            required(MUZZLE_FIELDS[i], paths[MUZZLE_1 + i], "muzzle particle system");
            ChildPath::Check<ParticleSystem>(fields, owner, MUZZLE_FIELDS[i], paths[MUZZLE_1 + i], "ParticleSystem");
        }
    }
}

void VFXSustainedLaser::Awake()
{
    const GameObject& owner = *GetGameObject();
    // Found ahead of the base Awake, because the reset inside it would otherwise meet empty pivot
    // references and leave both pivots as authored.
    rescalePivot = ChildPath::FindObject(owner, paths[FAR]);
    startPivot = ChildPath::FindObject(owner, paths[NEAR]);
    barrelVFX1 = ChildPath::Find<ParticleSystem>(owner, paths[MUZZLE_1]);
    barrelVFX2 = ChildPath::Find<ParticleSystem>(owner, paths[MUZZLE_2]);
    barrelVFX3 = ChildPath::Find<ParticleSystem>(owner, paths[MUZZLE_3]);
    // The base gathers the particles and resets the beam, pivots included.
    VFXProjectile::Awake();
}

void VFXSustainedLaser::OnDestroy()
{
    if (grow) grow->Kill();
    if (collapse) collapse->Kill();
    // Covers a beam destroyed before StopLaser could release its shake.
    shake.Release();
    VFXProjectile::OnDestroy();
}

void VFXSustainedLaser::ResetData()
{
    VFXProjectile::ResetData();
    if (!profile.pivots) return;
    if (GameObject* far = rescalePivot.Get()) far->SetActive(false);
    if (GameObject* near = startPivot.Get()) {
        // The muzzle pivot waits with no length: growTo (1, 1, 1) on axis 2 becomes (1, 1, 0). Any
        // axis other than 0 flattens Z.
        glm::vec3 flat = profile.growTo;
        flat[profile.axis == 0 ? 0 : 2] = 0.0f;
        near->GetTransform().SetLocalScale(flat);
    }
}

bool VFXSustainedLaser::Usable(float value, const char* what)
{
    // Zero passes, so a target at the muzzle shrinks the beam to nothing; negative, infinite and
    // NaN values are refused.
    if (std::isfinite(value) && value >= 0.0f) return true;
    if (!warned) {
        warned = true;
        Brasswick::Engine::Log::Warning("[VFXSustainedLaser] '" + GetGameObject()->Name() + "': " + what +
                                        " gives no usable stretch; the beam keeps its last length");
    }
    return false;
}

void VFXSustainedLaser::SetDestination(glm::vec3 value)
{
    VFXProjectile::SetDestination(value);
    Transform& transform = GetGameObject()->GetTransform();
    const glm::vec3 from = transform.Position();
    const float d = glm::distance(value, from);
    switch (profile.stretch) {
    case Stretch::FirstOnly:
        // Leaves the whole method, so later calls do not move the pivots either. A refused first
        // stretch does not set the flag, and the next call tries again.
        if (initialized) return;
        [[fallthrough]];
    case Stretch::Whole: {
        // A mesh 9.97 long with its target 19.94 away gets 2, so on axis 2 the scale is (1, 1, 2).
        const float along = d / profile.length;
        if (!Usable(along, "the distance")) break;
        glm::vec3 scale(1.0f);
        scale[profile.axis] = along;
        transform.SetLocalScale(scale);
        initialized = true;
        break;
    }
    case Stretch::AxisOnly: {
        const float along = d / profile.length;
        if (!Usable(along, "the distance")) break;
        // Starts from the current scale, so the beam keeps its width.
        glm::vec3 scale = transform.LocalScale();
        scale[profile.axis] = along;
        transform.SetLocalScale(scale);
        break;
    }
    case Stretch::FarPivot:
        if (GameObject* far = rescalePivot.Get()) {
            Transform& pivot = far->GetTransform();
            const float worldZ = pivot.LossyScale().z;
            const float along = d / (FAR_PIVOT_LENGTH * worldZ);
            if (worldZ != 0.0f && Usable(along, "the distance or the far-end pivot's scale")) {
                glm::vec3 scale = pivot.LocalScale();
                scale.z = along;
                pivot.SetLocalScale(scale);
            } else if (worldZ == 0.0f) {
                // NAN never passes, so this call serves only to log the warning, with the zero
                // scale as its reason.
                Usable(NAN, "the far-end pivot's world scale of 0");
            }
        }
        break;
    }
    // Pivots are placed after the stretch, since scaling the beam also shifts its children in the
    // world.
    if (!profile.pivots) return;
    if (std::isfinite(d)) {
        if (GameObject* far = rescalePivot.Get()) far->GetTransform().SetPosition(value);
    }
    if (GameObject* near = startPivot.Get()) near->GetTransform().SetPosition(from);
}

void VFXSustainedLaser::Play()
{
    // Sounds, clip and particles; the launch does nothing.
    VFXProjectile::Play();
    if (profile.shake != 0.0f) shake.Hold(BattleRig(), profile.shake);
    const ObjectRef<VFXSustainedLaser> self(this);
    Transform* grown = nullptr;
    if (!profile.pivots) {
        grown = &GetGameObject()->GetTransform();
    } else {
        if (GameObject* far = rescalePivot.Get()) far->SetActive(true);
        if (GameObject* near = startPivot.Get()) {
            grown = &near->GetTransform();
            // Replaces the flat scale left by ResetData; by default the length then grows from 0.1
            // to 1.
            grown->SetLocalScale(profile.growFrom);
        }
    }
    // A pivot gone from the beam: it springs out at once.
    if (!grown) {
        Grown();
        return;
    }
    growing = grown->GetGameObject();
    // Without pivots the goal is the scale the beam already has, so the tween changes nothing
    // visible and merely delays the arrival by growTime.
    const glm::vec3 to = profile.pivots ? profile.growTo : grown->LocalScale();
    // Stops a growth left from an earlier Play, so two tweens do not drive the scale together.
    if (grow) grow->Kill();
    grow = Brasswick::Engine::Tweens::Scale(*grown, to, profile.growTime);
    grow->SetEase(Brasswick::Engine::Ease::InSine);
    grow->OnComplete([self] {
        if (VFXSustainedLaser* laser = self.Get()) laser->Grown();
    });
}

void VFXSustainedLaser::UpdatePlaying()
{
    // Grown clears the tween, so once the arrival is reported this test stays false until the next
    // Play.
    if (grow && !growing) Grown();
}

void VFXSustainedLaser::Grown()
{
    // Cleared before the arrival is reported: if that leads to a new Play, its tween must not be
    // wiped here.
    grow.reset();
    growing.Reset();
    ProjectileDestinationReached();
}

void VFXSustainedLaser::ProjectileEnd()
{
    const ObjectRef<VFXSustainedLaser> self(this);
    TimeManager::Delay(duration, [self] {
        if (VFXSustainedLaser* laser = self.Get()) laser->StopLaser();
    });
}

void VFXSustainedLaser::StopMuzzleSystems()
{
    // Each reference is tested alone, so one missing system does not keep the others running.
    for (const ObjectRef<ParticleSystem>* muzzle : {&barrelVFX1, &barrelVFX2, &barrelVFX3}) {
        if (ParticleSystem* system = muzzle->Get()) {
            system->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
            system->Clear(false);
        }
    }
}

void VFXSustainedLaser::StopLaser()
{
    const ObjectRef<VFXSustainedLaser> self(this);
    // Listeners are told first, while the beam still stands at full size.
    OnLaserStopped.Invoke(VFXProjectileHandle(this));
    // A listener may have removed the beam.
    if (!self) return;
    if (profile.muzzleSystems) StopMuzzleSystems();
    if (profile.pivots) {
        if (GameObject* far = rescalePivot.Get()) {
            // The callback needs only the pivot, so it holds that and not the beam. The muzzle-end
            // pivot is not collapsed.
            const ObjectRef<GameObject> pivot(far);
            if (collapse) collapse->Kill();
            collapse = Brasswick::Engine::Tweens::Scale(far->GetTransform(), profile.collapseTo, profile.collapseTime);
            collapse->SetEase(Brasswick::Engine::Ease::InSine);
            collapse->OnComplete([pivot] {
                if (GameObject* object = pivot.Get()) object->SetActive(false);
            });
        }
    }
    StopParticules();
    TimeManager::Delay(END_AFTER_STOP, [self] {
        if (VFXSustainedLaser* laser = self.Get()) laser->End();
    });
    shake.Release();
}

} // namespace Cindral::Dungeon::Effects
