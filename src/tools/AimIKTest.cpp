/*
 * Runs a shooting cycle out of a tween and two routines. PickNextTarget closes the canShoot gate
 * and moves the handler, and the tween's completion opens it. Update then takes a Space release
 * and starts Shot and Impact side by side, and Shot picks the next target when its firing time
 * ends. LoadFields only stores paths; Awake must resolve them before Start makes the first pick.
 */
#include "tools/AimIKTest.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "scene/ScenePath.h"
#include "tools/RagdollTest.h"

namespace Cindral::Tools {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ParticleSystem;
using Cindral::Scene::ScenePath;

namespace {

// The order is fixed: LoadFields and Awake use the same indices, with 0 to 2 as particle systems
// and 3 and 4 as plain objects.
constexpr const char* kFields[5] = {"particleBarrel", "particleBeam", "particleHit", "aimHandler", "targetHandler"};

void Fire(ParticleSystem* particles, bool on)
{
    if (!particles) return;
    // The two branches mirror each other, so Play and Stop are both called while the object is
    // switched on.
    if (on) {
        particles->GetGameObject()->SetActive(true);
        particles->Play();
    } else {
        particles->Stop();
        particles->GetGameObject()->SetActive(false);
    }
}

} // namespace

void AimIKTest::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    for (int i = 0; i < 5; ++i) paths[i] = fields.GetString(kFields[i], "");
    targetPaths = fields.GetStringList("targets");
}

void AimIKTest::Awake()
{
    const GameObject& owner = *GetGameObject();
    GameObject* found[5] = {};
    for (int i = 0; i < 5; ++i) {
        // An empty path counts as a field left unset and is skipped without a report.
        if (paths[i].empty()) continue;
        found[i] = ScenePath::Find(owner, paths[i]);
        if (!found[i]) ScenePath::ReportMissing(owner, kFields[i], paths[i]);
    }
    particleBarrel = found[0] ? found[0]->GetComponent<ParticleSystem>() : nullptr;
    particleBeam = found[1] ? found[1]->GetComponent<ParticleSystem>() : nullptr;
    particleHit = found[2] ? found[2]->GetComponent<ParticleSystem>() : nullptr;
    aimHandler = found[3];
    targetHandler = found[4];
    targets.clear();
    for (const std::string& path : targetPaths) {
        GameObject* target = ScenePath::Find(owner, path);
        // Paths that find nothing are left out, so indices in targets need not match those in
        // targetPaths.
        if (target) targets.emplace_back(target);
        else ScenePath::ReportMissing(owner, "targets", path);
    }
}

GameObject* AimIKTest::Target() const
{
    // index and targets are public, so the range is checked at each use.
    if (index < 0 || index >= static_cast<int>(targets.size())) return nullptr;
    return targets[static_cast<std::size_t>(index)].Get();
}

void AimIKTest::PickNextTarget()
{
    if (targets.empty()) return;
    // Raised before use: with three targets and index 0 at the start, the picks run 1, 2, 0, and a
    // single target is picked again each time.
    ++index;
    if (index >= static_cast<int>(targets.size())) index = 0;
    canShoot = false;
    GameObject* target = Target();
    if (!target || !targetHandler) return;
    // The callback holds a handle, not this, because the component may be gone when the tween
    // completes.
    const Brasswick::Engine::ObjectRef<AimIKTest> self(this);
    Brasswick::Engine::Tweens::Move(targetHandler->GetTransform(), target->GetTransform().Position(), kAim)
        ->OnComplete([self] {
            if (self) self->canShoot = true;
        });
}

void AimIKTest::Update()
{
    const auto* input = Brasswick::Engine::InputSystem::Current();
    if (!canShoot || !input || !input->GetKeyboard().GetKeyUp(Brasswick::Engine::KeyCode::Space)) return;
    GameObject* target = Target();
    RagdollTest* ragdoll = target ? target->GetComponentInParent<RagdollTest>(true) : nullptr;
    if (ragdoll) ragdoll->Kill();
    else if (!warnedNoRagdoll) {
        // Remembered so that the warning comes once per component and not at each shot.
        warnedNoRagdoll = true;
        Brasswick::Engine::Log::Warning("AimIKTest on '" + GetGameObject()->Name() +
                                        "': no ragdoll model above the target; shots go without a kill");
    }
    // Separate routines let the impact end after 0.4 s while muzzle and beam run on to 1 s.
    StartRoutine(Shot());
    StartRoutine(Impact());
}

Brasswick::Engine::Routine AimIKTest::Shot()
{
    if (auto* animator = GetGameObject()->GetComponent<Brasswick::Engine::Animator>()) animator->SetTrigger("Shoot");
    Fire(particleBarrel.Get(), true);
    Fire(particleBeam.Get(), true);
    Brasswick::Engine::WaitForSeconds firing(kShot);
    co_yield firing;
    Fire(particleBarrel.Get(), false);
    Fire(particleBeam.Get(), false);
    PickNextTarget();
}

Brasswick::Engine::Routine AimIKTest::Impact()
{
    GameObject* target = Target();
    // Moved before it plays; without a target the effect plays where it last stood.
    if (particleHit && target) particleHit->GetTransform()->SetPosition(target->GetTransform().Position());
    Fire(particleHit.Get(), true);
    Brasswick::Engine::WaitForSeconds hit(kImpact);
    co_yield hit;
    Fire(particleHit.Get(), false);
}

} // namespace Cindral::Tools
