/*
 * Drives the generator's look through its life: field paths are loaded, resolved to objects on
 * waking, then put in a dark starting state. Initialize remembers the authored glow and light
 * before zeroing them, and Enable fades back to those remembered values while Disable fades to
 * zero. It must therefore run after Awake, which finds the mesh and light, and before Enable,
 * whose targets are otherwise still 0. Mesh, light and effects are each optional, and a missing
 * one is skipped.
 */
#include "entities/NodeGeneratorModel.h"

#include "entities/renderers/MaterialTweens.h"
#include "entities/renderers/RendererParts.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "vfx/VFX.h"
#include "vfx/VFXManager.h"

namespace Cindral::Dungeon::Entities {

using namespace Brasswick::Engine;

namespace {
constexpr const char* EMISSION_INTENSITY = "_EmissionIntensity";

// An effect of the library made inactive under the parent at its origin; none without one.
Effects::VFX* Make(const std::string& path, GameObject* parent)
{
    // An empty path is not looked up at all, so a library entry left blank simply gives no effect.
    Effects::VFX* effect = path.empty() ? nullptr : Effects::VFXManager::Get<Effects::VFX>(path);
    if (!effect) return nullptr;
    effect->GetGameObject()->SetParent(parent, false);
    effect->GetGameObject()->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    effect->GetGameObject()->SetActive(false);
    return effect;
}

void TweenLight(Light* lamp, float end, float duration)
{
    if (!lamp) return;
    // Ends the fade still running on this light; otherwise an Enable during the 1.5 s fade-out
    // would leave two tweens writing the same intensity.
    Tweens::KillByTarget(lamp);
    // The callbacks hold a reference they can test instead of the raw pointer, since the light may
    // go before the tween ends.
    ObjectRef<Light> ref = lamp;
    Tweens::To<float>([ref] { return ref.Get() ? ref.Get()->intensity : 0.0f; },
                      [ref](const float& value) {
                          if (Light* target = ref.Get()) target->intensity = value;
                      },
                      end, duration)
        ->SetTarget(lamp);
}
} // namespace

void NodeGeneratorModel::LoadFields(const FieldReader& fields)
{
    NodeRenderer3DModel::LoadFields(fields);
    // The current value is passed as the default, so an absent field keeps the path already set.
    vfxExplosionContainerPath = fields.GetString("vfxExplosionContainer", vfxExplosionContainerPath);
    meshPath = fields.GetString("meshGenerator", meshPath);
    lightPath = fields.GetString("lightGenerator", lightPath);
}

void NodeGeneratorModel::CheckFieldPaths(const FieldReader& fields) const
{
    NodeRenderer3DModel::CheckFieldPaths(fields);
    const GameObject& owner = *GetGameObject();
    RendererParts::CheckPath(fields, owner, "vfxExplosionContainer", vfxExplosionContainerPath);
    RendererParts::CheckPath(fields, owner, "meshGenerator", meshPath);
    RendererParts::CheckPath(fields, owner, "lightGenerator", lightPath);
}

void NodeGeneratorModel::Awake()
{
    NodeRenderer3DModel::Awake();
    const GameObject& owner = *GetGameObject();
    if (!vfxExplosionContainerPath.empty()) vfxExplosionContainer = RendererParts::Find(owner, vfxExplosionContainerPath);
    // The empty-path test discards whatever the search returned for an empty path, leaving the
    // reference unset.
    if (GameObject* found = RendererParts::Find(owner, meshPath); found && !meshPath.empty()) {
        meshGenerator = found->GetComponent<Renderer>();
    }
    if (GameObject* found = RendererParts::Find(owner, lightPath); found && !lightPath.empty()) {
        lightGenerator = found->GetComponent<Light>();
    }
}

void NodeGeneratorModel::Initialize()
{
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    if (library) {
        vfxIdle = Make(library->vexilGeneratorIdle, GetGameObject());
        // Without a container the explosion hangs under the model's own object.
        GameObject* container = vfxExplosionContainer.Get() ? vfxExplosionContainer.Get() : GetGameObject();
        vfxExplosion = Make(library->vexilPropDestroyed, container);
    }
    if (Renderer* renderer = meshGenerator.Get()) matGenerator = renderer->GetMaterial();
    if (matGenerator) {
        // Read before the zeroing below. Running this again while the glow is out would store 0 as
        // the authored value, and Enable would then fade to darkness; the same holds for the
        // light.
        baseMatIntensity = matGenerator->GetFloat(EMISSION_INTENSITY);
        matGenerator->SetFloat(EMISSION_INTENSITY, 0.0f);
    }
    if (Light* lamp = lightGenerator.Get()) {
        baseLightIntensity = lamp->intensity;
        lamp->intensity = 0.0f;
    }
}

void NodeGeneratorModel::Enable()
{
    if (Effects::VFX* effect = vfxIdle.Get()) {
        effect->GetGameObject()->SetActive(true);
        effect->Play();
    }
    TweenLight(lightGenerator.Get(), baseLightIntensity, kEnableDuration);
    if (matGenerator) {
        // The old fade must stop before the new one starts, as both write the same material
        // parameter.
        MaterialTweens::StopTweens(*matGenerator);
        MaterialTweens::Float(matGenerator, EMISSION_INTENSITY, baseMatIntensity, kEnableDuration);
    }
}

void NodeGeneratorModel::Disable()
{
    // Only the particles are stopped; the effect's object stays active, and Enable can play it
    // again.
    if (Effects::VFX* effect = vfxIdle.Get()) effect->StopParticules();
    TweenLight(lightGenerator.Get(), 0.0f, kDisableDuration);
    if (matGenerator) {
        MaterialTweens::StopTweens(*matGenerator);
        MaterialTweens::Float(matGenerator, EMISSION_INTENSITY, 0.0f, kDisableDuration);
    }
}

void NodeGeneratorModel::Destroy()
{
    // Touches only the explosion: the idle effect, glow and light stay as they are unless Disable
    // is called too.
    if (Effects::VFX* effect = vfxExplosion.Get()) {
        effect->GetGameObject()->SetActive(true);
        effect->Play();
    }
}

} // namespace Cindral::Dungeon::Entities
