/*
 * Shapes a flame jet that is stretched, bent and collapsed in place and does not fly.
 * SetDestination sets the length and the cones' positions, Play grows the near cone and holds the
 * camera shake, and UpdatePlaying turns each frame's rotation into a bend written to the
 * materials. StopFlammer starts the collapse and a timer that calls End. The bend lives in
 * lastRotation and velocityY, which ResetData clears; the two tweens are kept so that a new one or
 * the object's removal can kill them.
 */
#include "vfx/VFXTalvicFlammerFlammer.h"

#include "framework/Utils/TimeManager.h"
#include "framework/rendering/Engine3D.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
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

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Effects {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::MeshRenderer;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Transform;

namespace {

constexpr float SHAKE = 0.3f;
constexpr float COLLAPSE_TIME = 0.9f;
constexpr float END_AFTER_STOP = 1.5f;
constexpr glm::vec3 NEAR_FROM{1.0f, 1.0f, 0.1f};
constexpr glm::vec3 NEAR_TO{1.0f, 1.0f, 1.0f};
constexpr glm::vec3 FAR_COLLAPSED{1.0f, 1.0f, 0.1f};
constexpr const char* DEGREES = "_Degrees";

// The order must match the Path enum, since one index picks both the field name and its path: FAR
// is rescaleConePivot and NEAR is conePivot.
constexpr const char* FIELDS[] = {"rescaleConePivot", "conePivot", "flammer1", "flammer2", "flammer3"};

Brasswick::Camera::CameraContainer* BattleRig()
{
    Brasswick::Rendering::Engine3D* view = Dungeon::Battle::BattleManager::engine3D;
    return view ? view->ContainerCamera() : nullptr;
}

void SetDegrees(const ObjectRef<MeshRenderer>& mesh, float value)
{
    MeshRenderer* renderer = mesh.Get();
    if (!renderer) return;
    // Shared on purpose: every jet drawn with the material bends with it.
    if (const std::shared_ptr<Brasswick::Engine::Material>& material = renderer->SharedMaterial()) {
        material->SetFloat(DEGREES, value);
    }
}

} // namespace

VFXTalvicFlammerFlammer::VFXTalvicFlammerFlammer(float growTime) : growTime(growTime) {}

void VFXTalvicFlammerFlammer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    VFXProjectile::LoadFields(fields);
    for (int i = 0; i < PATHS; ++i) paths[i] = fields.GetString(FIELDS[i], paths[i]);
}

void VFXTalvicFlammerFlammer::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    VFXProjectile::CheckFieldPaths(fields);
    const GameObject& owner = *GetGameObject();
    for (int i = 0; i < PATHS; ++i) {
        if (paths[i].empty()) fields.Fail(FIELDS[i], i < MESH_1 ? "names no cone object; the flame needs it" : "names no flame mesh; the flame needs it");
        if (i < MESH_1) {
            ChildPath::CheckObject(fields, owner, FIELDS[i], paths[i]);
        } else {
            ChildPath::Check<MeshRenderer>(fields, owner, FIELDS[i], paths[i], "MeshRenderer");
        }
    }
}

void VFXTalvicFlammerFlammer::Awake()
{
    // The references are filled before the base Awake, because its reset reaches ResetData, which
    // would otherwise find no cone to hide or flatten.
    const GameObject& owner = *GetGameObject();
    rescaleConePivot = ChildPath::FindObject(owner, paths[FAR]);
    conePivot = ChildPath::FindObject(owner, paths[NEAR]);
    flammer1 = ChildPath::Find<MeshRenderer>(owner, paths[MESH_1]);
    flammer2 = ChildPath::Find<MeshRenderer>(owner, paths[MESH_2]);
    flammer3 = ChildPath::Find<MeshRenderer>(owner, paths[MESH_3]);
    // The base gathers the particles and resets the flame, cones and bend included.
    VFXProjectile::Awake();
}

void VFXTalvicFlammerFlammer::OnDestroy()
{
    // Covers a flame removed without StopFlammer or in mid-collapse: no tween goes on scaling and
    // the shake is let go.
    if (grow) grow->Kill();
    if (collapse) collapse->Kill();
    shake.Release();
    VFXProjectile::OnDestroy();
}

void VFXTalvicFlammerFlammer::ResetData()
{
    VFXProjectile::ResetData();
    if (GameObject* far = rescaleConePivot.Get()) far->SetActive(false);
    if (GameObject* near = conePivot.Get()) near->GetTransform().SetLocalScale({1.0f, 1.0f, 0.0f});
    // With no last rotation, the first playing frame measures no turn, so an old heading cannot
    // bend a fresh flame.
    lastRotation.reset();
    velocityY = 0.0f;
    WriteBend();
}

void VFXTalvicFlammerFlammer::SetDestination(glm::vec3 value)
{
    VFXProjectile::SetDestination(value);
    Transform& transform = GetGameObject()->GetTransform();
    const glm::vec3 from = transform.Position();
    // A target 14.9 away gives a Z scale of 14.9 / 7.45 = 2; a target at the muzzle gives 0.
    const float along = glm::distance(value, from) / LENGTH;
    if (std::isfinite(along)) {
        glm::vec3 scale = transform.LocalScale();
        scale.z = along;
        // Scaled before the cones are placed: they sit below this object, and a later scale would
        // shift them.
        transform.SetLocalScale(scale);
        if (GameObject* far = rescaleConePivot.Get()) far->GetTransform().SetPosition(value);
    } else if (!warned) {
        warned = true;
        Brasswick::Engine::Log::Warning("[VFXTalvicFlammerFlammer] '" + GetGameObject()->Name() +
                                        "': the destination gives no usable stretch; the flame keeps its last length");
    }
    if (GameObject* near = conePivot.Get()) near->GetTransform().SetPosition(from);
}

void VFXTalvicFlammerFlammer::Play()
{
    // Sounds, clip and particles; the launch does nothing and no end is scheduled.
    VFXProjectile::Play();
    if (GameObject* far = rescaleConePivot.Get()) far->SetActive(true);
    if (GameObject* near = conePivot.Get()) {
        Transform& cone = near->GetTransform();
        cone.SetLocalScale(NEAR_FROM);
        // An earlier growth would fight the new one over the same scale. InSine starts slowly:
        // halfway through, Z is about 0.1 + 0.9 x 0.29 = 0.36.
        if (grow) grow->Kill();
        grow = Brasswick::Engine::Tweens::Scale(cone, NEAR_TO, growTime);
        grow->SetEase(Brasswick::Engine::Ease::InSine);
    }
    shake.Hold(BattleRig(), SHAKE);
}

float VFXTalvicFlammerFlammer::Bend(float previous, float degrees)
{
    // The step limit comes first, then the overall limit: from 0, a turn of 5 degrees asks for 10
    // and gets 0.2; from 2.9 it gets 3.1, cut to 3. With no turn the bend falls back toward 0 by
    // the same step.
    const float bend = std::clamp(2.0f * degrees, previous - BEND_STEP, previous + BEND_STEP);
    return std::clamp(bend, -MAX_BEND, MAX_BEND);
}

void VFXTalvicFlammerFlammer::UpdatePlaying()
{
    const glm::quat now = GetGameObject()->GetTransform().Rotation();
    if (!lastRotation) lastRotation = now;
    const glm::quat turn = glm::inverse(*lastRotation) * now;
    float degrees = Transform::QuatToEuler(turn).y;
    // An infinite angle would keep the loops below running for ever, and a NaN would pass through
    // the clamps and stay in velocityY.
    if (!std::isfinite(degrees)) degrees = 0.0f;
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    // velocityY stores the bend with its sign turned, hence the two minus signs. A bend of 0.2 is
    // stored as -0.2, and WriteBend sends -0.2, 0.4 and -0.2 to the three meshes.
    velocityY = -Bend(-velocityY, degrees);
    WriteBend();
    lastRotation = now;
}

void VFXTalvicFlammerFlammer::WriteBend()
{
    SetDegrees(flammer1, velocityY);
    SetDegrees(flammer2, -2.0f * velocityY);
    SetDegrees(flammer3, velocityY);
}

void VFXTalvicFlammerFlammer::StopFlammer()
{
    if (stopping) return;
    stopping = true;
    if (GameObject* far = rescaleConePivot.Get()) {
        const ObjectRef<GameObject> pivot(far);
        if (collapse) collapse->Kill();
        collapse = Brasswick::Engine::Tweens::Scale(far->GetTransform(), FAR_COLLAPSED, COLLAPSE_TIME);
        collapse->SetEase(Brasswick::Engine::Ease::InSine);
        collapse->OnComplete([pivot] {
            if (GameObject* object = pivot.Get()) object->SetActive(false);
        });
    }
    StopParticules();
    const ObjectRef<VFXTalvicFlammerFlammer> self(this);
    // The 1.5 s outlast the 0.9 s collapse and leave emitted particles time to fade before End.
    Brasswick::Utils::TimeManager::Delay(END_AFTER_STOP, [self] {
        if (VFXTalvicFlammerFlammer* flame = self.Get()) flame->End();
    });
    shake.Release();
}

} // namespace Cindral::Dungeon::Effects
