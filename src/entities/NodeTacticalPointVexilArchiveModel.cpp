/*
 * Switches the pylon between its lit and dark looks by driving a light, a particle stream, a
 * material and a sound loop together. The fields give paths and materials, Awake turns the paths
 * into object references, and Initialize then records the light's intensity and builds the loop.
 * Enable and Disable build on that earlier work but test each part before using it, so a missing
 * one is skipped.
 */
#include "entities/NodeTacticalPointVexilArchiveModel.h"

#include "entities/renderers/RendererParts.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <string>

namespace Cindral::Dungeon::Entities {

using namespace Brasswick::Engine;

namespace {
constexpr const char* EMISSION_INTENSITY = "_EmissionIntensity";
}

NodeTacticalPointVexilArchiveModel::NodeTacticalPointVexilArchiveModel() = default;
NodeTacticalPointVexilArchiveModel::~NodeTacticalPointVexilArchiveModel() = default;

void NodeTacticalPointVexilArchiveModel::LoadFields(const FieldReader& fields)
{
    NodeRenderer3DModel::LoadFields(fields);
    greenLightPath = fields.GetString("greenLight", greenLightPath);
    dataParticlePath = fields.GetString("dataParticle", dataParticlePath);
    archivePath = fields.GetString("archive", archivePath);
    fmodAudioSoucePath = fields.GetString("fmodAudioSouce", fmodAudioSoucePath);
    // An absent field leaves the material null, which SwapMaterial takes as keeping the material
    // the renderer already has.
    if (fields.Has("enableMaterial")) enableMaterial = RendererParts::Material(fields, "enableMaterial");
    if (fields.Has("disableMaterial")) disableMaterial = RendererParts::Material(fields, "disableMaterial");
}

void NodeTacticalPointVexilArchiveModel::CheckFieldPaths(const FieldReader& fields) const
{
    NodeRenderer3DModel::CheckFieldPaths(fields);
    const GameObject& owner = *GetGameObject();
    RendererParts::CheckPath(fields, owner, "greenLight", greenLightPath);
    RendererParts::CheckPath(fields, owner, "dataParticle", dataParticlePath);
    RendererParts::CheckPath(fields, owner, "archive", archivePath);
    RendererParts::CheckPath(fields, owner, "fmodAudioSouce", fmodAudioSoucePath);
}

void NodeTacticalPointVexilArchiveModel::Awake()
{
    NodeRenderer3DModel::Awake();
    const GameObject& owner = *GetGameObject();
    if (GameObject* found = RendererParts::Find(owner, greenLightPath)) greenLight = found->GetComponent<Light>();
    if (GameObject* found = RendererParts::Find(owner, dataParticlePath)) dataParticle = found->GetComponent<ParticleSystem>();
    if (GameObject* found = RendererParts::Find(owner, archivePath)) archive = found->GetComponent<Renderer>();
    if (GameObject* found = RendererParts::Find(owner, fmodAudioSoucePath)) fmodAudioSouce = found;
}

void NodeTacticalPointVexilArchiveModel::Initialize()
{
    // Has to be read before the first Disable: once that fade has run the intensity is 0, and
    // Enable would bring the light back to 0.
    if (Light* light = greenLight.Get()) defaultLightIntensity = light->intensity;
    if (!fmodAudioSouce.Get()) fmodAudioSouce = GetGameObject();
    // Advanced before use, then wrapped into 1..5: from 0 the first model takes 1, and from 5 the
    // index becomes 6 and wraps to 1.
    ++soundLoopIndex;
    if (soundLoopIndex > kSoundLoopVariants || soundLoopIndex < 1) soundLoopIndex = 1;
    const std::string path = SOUND_LOOP_PREFIX + std::to_string(soundLoopIndex);
    soundLoop = std::make_unique<Brasswick::Sound::FmodEventInstance>();
    if (!soundLoop->Create(path, this)) {
        Log::Warning("Pylon model '" + GetGameObject()->Name() + "': its loop '" + path + "' cannot be made; it stays silent");
    }
}

glm::vec3 NodeTacticalPointVexilArchiveModel::GetPosition() const
{
    const Transform* transform = GetTransform();
    return transform ? transform->Position() : glm::vec3(0.0f);
}

void NodeTacticalPointVexilArchiveModel::Update()
{
    if (OnUpdate.Count() > 0) OnUpdate.Invoke(Time::DeltaTime());
}

void NodeTacticalPointVexilArchiveModel::TweenLight(float intensity)
{
    Light* light = greenLight.Get();
    if (!light) return;
    // Ends a fade still running on this light; otherwise an Enable soon after a Disable would
    // leave two tweens writing the same intensity. SetTarget below is what lets this call find the
    // tween.
    Tweens::KillByTarget(light);
    // The tween may outlive the light, so its callbacks hold a reference they test at each step,
    // not the raw pointer.
    ObjectRef<Light> ref = light;
    Tweens::To<float>([ref] { return ref.Get() ? ref.Get()->intensity : 0.0f; },
                      [ref](const float& value) {
                          if (Light* target = ref.Get()) target->intensity = value;
                      },
                      intensity, kLightDuration)
        ->SetTarget(light);
}

void NodeTacticalPointVexilArchiveModel::SwapMaterial(const std::shared_ptr<Material>& material, float emission)
{
    Renderer* renderer = archive.Get();
    if (!renderer) return;
    // The renderer's own copy glows, not the material every pylon shares.
    if (material) renderer->SetSharedMaterial(material);
    // Fetched after the shared material is set, so the emission lands on the material now shown.
    // With a null material only the glow of the current one changes.
    if (std::shared_ptr<Material> own = renderer->GetMaterial()) own->SetFloat(EMISSION_INTENSITY, emission);
}

void NodeTacticalPointVexilArchiveModel::Enable()
{
    TweenLight(defaultLightIntensity);
    if (ParticleSystem* particles = dataParticle.Get()) {
        particles->GetGameObject()->SetActive(true);
        particles->Play();
    }
    SwapMaterial(enableMaterial, 1.0f);
    if (soundLoop) soundLoop->Start(kLoopFadeIn);
}

void NodeTacticalPointVexilArchiveModel::Disable()
{
    TweenLight(0.0f);
    if (ParticleSystem* particles = dataParticle.Get()) particles->Stop();
    SwapMaterial(disableMaterial, 0.0f);
    if (soundLoop) soundLoop->Stop(kLoopFadeOut);
}

void NodeTacticalPointVexilArchiveModel::OnDisable()
{
    // A loop that is starting but not yet playing has to be stopped too, or it would go on
    // sounding after the switch-off.
    if (soundLoop && (soundLoop->IsPlaying() || soundLoop->IsStarting())) soundLoop->Stop(kLoopFadeOut);
}

} // namespace Cindral::Dungeon::Entities
