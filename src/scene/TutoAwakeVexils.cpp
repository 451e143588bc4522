/*
 * Brings a dark scene to life in timed stages. LoadFields stores paths, Awake turns them into
 * pointers, and the coroutine TurnOnAllDelayed then switches parts on with waits in between, while
 * TurnOffAll darkens the props. Tweens run beside the coroutine, so its waits set the pace, not
 * the end of a tween. The coroutine changes shakeTrauma through TweenTrauma, and Update passes
 * that value to the camera shake. Parts that were not found stay null or out of the lists, and the
 * stages pass over them.
 */
#include "scene/TutoAwakeVexils.h"

#include "framework/camera/CameraShake.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/LoopType.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/CallableRegistry.h"
#include "scene/ScenePath.h"

#include <functional>
#include <memory>

namespace Cindral::Scene {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::MeshRenderer;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Routine;
using Brasswick::Engine::Tweens;
using Brasswick::Engine::WaitForSeconds;

namespace {

// The order must match the PATH enum, which indexes both this table and paths: FOG is 7, and entry
// 7 here is "fogPlane". A name added to only one of them would shift fields onto the wrong parts.
constexpr const char* kFields[] = {"cameraShake",           "postProcessVolume",     "propComputer",
                                   "meshPropComputerMiddle", "meshPropComputerMiddleDeco", "propComputersBroken01",
                                   "propComputersBroken02", "fogPlane"};

template <class T>
T* Find(const GameObject& owner, const std::string& field, const std::string& path)
{
    T* part = ScenePath::FindPart<T>(owner, path);
    // The null is still returned after the report, so callers have to test the result.
    if (!part) ScenePath::ReportMissing(owner, field, path);
    return part;
}

GameObject* FindObject(const GameObject& owner, const std::string& field, const std::string& path)
{
    GameObject* object = ScenePath::Find(owner, path);
    if (!object) ScenePath::ReportMissing(owner, field, path);
    return object;
}

} // namespace

void TutoAwakeVexils::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The present entry serves as the default, so an absent field leaves its path as it was.
    for (int i = 0; i < PATH_COUNT; ++i) paths[i] = fields.GetString(kFields[i], paths[i]);
    consolePaths = fields.GetStringList("meshPropComputerConsoles");
    cognitionPaths = fields.GetStringList("propsCognitions");
    sarcophagusPaths = fields.GetStringList("propsSarcophagus");
    shakeTrauma = fields.GetFloat("shakeTrauma", shakeTrauma);
}

void TutoAwakeVexils::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    const auto check = [&](const char* field, const std::string& path, bool renderer) {
        if (path.empty()) return;
        GameObject* object = ScenePath::Find(owner, path);
        if (!object) fields.Fail(field, "names no object ('" + path + "') below '" + owner.Name() + "' or from a root of its scene");
        // Relies on Fail not returning when the object was not found, as the pointer is used here.
        if (renderer && !object->GetComponent<MeshRenderer>()) fields.Fail(field, "object '" + path + "' has no MeshRenderer");
    };
    check(kFields[CAMERA], paths[CAMERA], false);
    // The check above only proves that the object exists, and its renderer test does not cover
    // this component. An empty path is left out here too, so an unset camera does not fail the
    // load.
    if (!paths[CAMERA].empty() && !ScenePath::FindPart<Brasswick::Camera::CameraShake>(owner, paths[CAMERA])) {
        fields.Fail(kFields[CAMERA], "object '" + paths[CAMERA] + "' has no CameraShake");
    }
    check(kFields[VOLUME], paths[VOLUME], false);
    if (!paths[VOLUME].empty() && !ScenePath::FindPart<Brasswick::Engine::PostProcessVolume>(owner, paths[VOLUME])) {
        fields.Fail(kFields[VOLUME], "object '" + paths[VOLUME] + "' has no PostProcessVolume");
    }
    check(kFields[COMPUTER], paths[COMPUTER], false);
    // These five are driven through the material of their own renderer, so an object without a
    // MeshRenderer is refused.
    for (int i : {MIDDLE, MIDDLE_DECO, BROKEN_1, BROKEN_2, FOG}) check(kFields[i], paths[i], true);
    for (const std::string& path : consolePaths) check("meshPropComputerConsoles", path, true);
    // Props need no renderer of their own, because TurnOnProp and TurnOffProp gather the parts
    // from their children.
    for (const std::string& path : cognitionPaths) check("propsCognitions", path, false);
    for (const std::string& path : sarcophagusPaths) check("propsSarcophagus", path, false);
}

void TutoAwakeVexils::RegisterSceneCalls()
{
    using Brasswick::Engine::CallableRegistry;
    using Brasswick::Engine::CallArgument;
    // Looking the name up first lets this method be called repeatedly without registering a call
    // twice.
    if (!CallableRegistry::Find("TutoAwakeVexils", "TurnOffAll")) {
        CallableRegistry::RegisterMethod<TutoAwakeVexils>("TutoAwakeVexils", "TurnOffAll", 0,
                                                          [](TutoAwakeVexils& tomb, const CallArgument&) { tomb.TurnOffAll(); });
    }
    if (!CallableRegistry::Find("TutoAwakeVexils", "TurnOnAllDelayed")) {
        CallableRegistry::RegisterMethod<TutoAwakeVexils>(
            "TutoAwakeVexils", "TurnOnAllDelayed", 0,
            [](TutoAwakeVexils& tomb, const CallArgument&) { tomb.StartRoutine(tomb.TurnOnAllDelayed()); });
    }
}

void TutoAwakeVexils::Awake()
{
    const GameObject& owner = *GetGameObject();
    cameraShake = Find<Brasswick::Camera::CameraShake>(owner, kFields[CAMERA], paths[CAMERA]);
    postProcessVolume = Find<Brasswick::Engine::PostProcessVolume>(owner, kFields[VOLUME], paths[VOLUME]);
    propComputer = FindObject(owner, kFields[COMPUTER], paths[COMPUTER]);
    meshPropComputerMiddle = Find<MeshRenderer>(owner, kFields[MIDDLE], paths[MIDDLE]);
    meshPropComputerMiddleDeco = Find<MeshRenderer>(owner, kFields[MIDDLE_DECO], paths[MIDDLE_DECO]);
    propComputersBroken01 = Find<MeshRenderer>(owner, kFields[BROKEN_1], paths[BROKEN_1]);
    propComputersBroken02 = Find<MeshRenderer>(owner, kFields[BROKEN_2], paths[BROKEN_2]);
    fogPlane = Find<MeshRenderer>(owner, kFields[FOG], paths[FOG]);
    for (const std::string& path : consolePaths) {
        // Leaving out what was not found keeps null out of the list, and a missing console also
        // takes up no one-second step in TurnOnAllDelayed.
        if (auto* console = Find<MeshRenderer>(owner, "meshPropComputerConsoles", path)) meshPropComputerConsoles.push_back(console);
    }
    for (const std::string& path : cognitionPaths) {
        if (GameObject* prop = FindObject(owner, "propsCognitions", path)) propsCognitions.push_back(prop);
    }
    for (const std::string& path : sarcophagusPaths) {
        if (GameObject* prop = FindObject(owner, "propsSarcophagus", path)) propsSarcophagus.push_back(prop);
    }
}

void TutoAwakeVexils::Start() {}

void TutoAwakeVexils::Update()
{
    // The current value is passed on every frame, so a tween of shakeTrauma is felt as a shake
    // that grows or dies down; at 0 the calls stop.
    if (shakeTrauma > 0.0f && cameraShake) cameraShake->Shake(shakeTrauma);
}

float TutoAwakeVexils::Emission(const MeshRenderer* renderer, const char* property)
{
    if (!renderer) return 0.0f;
    // The const is cast away only to reach the material, from which a value is then read.
    const auto material = const_cast<MeshRenderer*>(renderer)->GetMaterial();
    return material ? material->GetFloat(property) : 0.0f;
}

void TutoAwakeVexils::SetEmission(MeshRenderer* renderer, float value, const char* property)
{
    if (!renderer) return;
    if (const auto material = renderer->GetMaterial()) material->SetFloat(property, value);
}

void TutoAwakeVexils::TweenEmission(MeshRenderer* renderer, float value, float duration, bool flicker)
{
    if (!renderer) return;
    const std::shared_ptr<Brasswick::Engine::Material> material = renderer->GetMaterial();
    if (!material) return;
    // Both functions share ownership of the material, so it stays alive for the tween even if the
    // renderer is destroyed. The getter supplies the start value, so the change begins at the
    // present emission.
    auto tween = Tweens::To<float>([material] { return material->GetFloat(kEmission); },
                                   [material](const float& at) { material->SetFloat(kEmission, at); }, value, duration);
    tween->SetTarget(material.get());
    // The tween swings back and forth without end: with a duration of 0.25 s, one swing out and
    // back takes 0.5 s.
    if (flicker) tween->SetLoops(-1, Brasswick::Engine::LoopType::Yoyo);
}

// Works on the lights, materials and particles at and below the prop; the object itself stays
// active, so TurnOnProp can bring all three back.
void TutoAwakeVexils::TurnOffProp(GameObject* prop)
{
    if (!prop) return;
    for (auto* light : prop->GetComponentsInChildren<Brasswick::Engine::Light>(true)) light->SetEnabled(false);
    for (auto* renderer : prop->GetComponentsInChildren<MeshRenderer>(true)) SetEmission(renderer, 0.0f);
    for (auto* particles : prop->GetComponentsInChildren<Brasswick::Engine::ParticleSystem>(true)) particles->Stop();
}

void TutoAwakeVexils::TurnOnProp(GameObject* prop)
{
    if (!prop) return;
    for (auto* light : prop->GetComponentsInChildren<Brasswick::Engine::Light>(true)) light->SetEnabled(true);
    // Emission goes to a fixed 1, not to its earlier value: a renderer that glowed at 0.6 before
    // TurnOffProp comes back at 1.
    for (auto* renderer : prop->GetComponentsInChildren<MeshRenderer>(true)) SetEmission(renderer, 1.0f);
    for (auto* particles : prop->GetComponentsInChildren<Brasswick::Engine::ParticleSystem>(true)) particles->Play();
}

// Works only through these props, so a console or a broken computer goes dark here only if it lies
// below one of them.
void TutoAwakeVexils::TurnOffAll()
{
    TurnOffProp(propComputer);
    for (GameObject* prop : propsCognitions) TurnOffProp(prop);
    for (GameObject* prop : propsSarcophagus) TurnOffProp(prop);
}

void TutoAwakeVexils::TweenTrauma(float value, float duration, std::function<void()> done)
{
    // The tween may outlive the component, so both functions test this reference before they touch
    // shakeTrauma.
    const ObjectRef<TutoAwakeVexils> self(this);
    auto tween = Tweens::To<float>([self] { return self ? self->shakeTrauma : 0.0f; },
                                   [self](const float& at) {
                                       if (self) self->shakeTrauma = at;
                                   },
                                   value, duration);
    tween->SetTarget(&shakeTrauma);
    // An empty function is allowed and not registered, since calling an empty std::function
    // throws.
    if (done) tween->OnComplete(std::move(done));
}

// The fixed waits add up to 12.25 s, plus 1 s for each console and 0.5 s for each cognition or
// sarcophagus prop. With 3 consoles, 4 cognition props and 2 sarcophagi that is 12.25 + 3 + 2 + 1
// = 18.25 s.
Routine TutoAwakeVexils::TurnOnAllDelayed()
{
    for (MeshRenderer* console : meshPropComputerConsoles) {
        SetEmission(console, 1.0f);
        WaitForSeconds next(1.0f);
        co_yield next;
    }
    WaitForSeconds consolesLit(2.0f);
    co_yield consolesLit;

    // The computer's light; a computer without one wakes without it.
    Brasswick::Engine::Light* light = propComputer ? propComputer->GetComponentInChildren<Brasswick::Engine::Light>(true) : nullptr;
    if (light) {
        light->SetEnabled(true);
        // Set before the tween is made, so that the light rises from 0 to 5. The rise takes 6 s
        // but the wait below only 3 s, so the light is still brightening when the broken computers
        // start to flicker.
        light->intensity = 0.0f;
        const ObjectRef<Brasswick::Engine::Light> lit(light);
        Tweens::To<float>([lit] { return lit ? lit->intensity : 0.0f; },
                          [lit](const float& at) {
                              if (lit) lit->intensity = at;
                          },
                          5.0f, 6.0f)
            ->SetTarget(light);
    }
    if (meshPropComputerMiddleDeco) {
        const std::shared_ptr<Brasswick::Engine::Material> material = meshPropComputerMiddleDeco->GetMaterial();
        // Taken as a reference because the particles start only when the 2 s tween completes; it
        // is empty when there is no computer, and the callback tests for that.
        const ObjectRef<GameObject> computer(propComputer);
        if (material) {
            Tweens::To<float>([material] { return material->GetFloat(kEmission); },
                              [material](const float& at) { material->SetFloat(kEmission, at); }, 1.0f, 2.0f)
                ->SetTarget(material.get())
                .OnComplete([computer] {
                    if (!computer) return;
                    for (auto* particles : computer->GetComponentsInChildren<Brasswick::Engine::ParticleSystem>(true)) particles->Play();
                });
        }
    }
    WaitForSeconds computerWaking(3.0f);
    co_yield computerWaking;

    TweenEmission(propComputersBroken01, 0.75f, 0.25f, true);
    // The gap is as long as one swing of the flicker, so the second computer swings out while the
    // first swings back.
    WaitForSeconds flickerGap(0.25f);
    co_yield flickerGap;
    TweenEmission(propComputersBroken02, 0.75f, 0.25f, true);
    TweenEmission(meshPropComputerMiddle, 1.0f, 2.0f, false);
    // One second longer than the middle's 2 s tween, which leaves a short rest before the props.
    WaitForSeconds middleWaking(3.0f);
    co_yield middleWaking;

    for (GameObject* prop : propsCognitions) {
        TurnOnProp(prop);
        WaitForSeconds next(0.5f);
        co_yield next;
    }

    // Passed over when the profile has no chromatic aberration. No wait belongs to this 10 s
    // tween: the rest of the routine takes 4 s plus 0.5 s for each sarcophagus, so with fewer than
    // 12 of them it ends while the effect is still growing.
    if (postProcessVolume && postProcessVolume->Profile().chromaticAberration) {
        Brasswick::Engine::PostProcessProfile* profile = &postProcessVolume->Profile();
        profile->chromaticAberrationIntensity = 0.0f;
        // The functions reach the profile through this reference, as the volume may be destroyed
        // during the 10 s; the raw profile pointer only marks the tween's target.
        const ObjectRef<Brasswick::Engine::PostProcessVolume> volume(postProcessVolume);
        Tweens::To<float>([volume] { return volume ? volume->Profile().chromaticAberrationIntensity : 0.0f; },
                          [volume](const float& at) {
                              if (volume) volume->Profile().chromaticAberrationIntensity = at;
                          },
                          0.5f, 10.0f)
            ->SetTarget(profile);
    }

    TweenTrauma(0.15f, 2.0f, {});
    // As long as the rise, so the fall below starts from about 0.15; a shorter wait would have two
    // tweens writing shakeTrauma at once.
    WaitForSeconds trembling(2.0f);
    co_yield trembling;
    const ObjectRef<MeshRenderer> fog(fogPlane);
    // The fog hangs on the end of this tween, so it appears only once the trembling has died down.
    // It may be gone by then, hence the reference and its test.
    TweenTrauma(0.0f, 2.0f, [fog] {
        if (!fog) return;
        fog->GetGameObject()->SetActive(true);
        const std::shared_ptr<Brasswick::Engine::Material> material = fog->GetMaterial();
        if (!material) return;
        // Zeroed before the tween reads its start value, so the fog thickens from nothing to 0.12
        // within 1 s.
        material->SetFloat(kFogIntensity, 0.0f);
        Tweens::To<float>([material] { return material->GetFloat(kFogIntensity); },
                          [material](const float& at) { material->SetFloat(kFogIntensity, at); }, 0.12f, 1.0f)
            ->SetTarget(material.get());
    });
    // Matches the 2 s fall, so the first sarcophagus lights up at about the time the fog appears.
    WaitForSeconds calming(2.0f);
    co_yield calming;

    for (GameObject* prop : propsSarcophagus) {
        TurnOnProp(prop);
        WaitForSeconds next(0.5f);
        co_yield next;
    }
}

} // namespace Cindral::Scene
