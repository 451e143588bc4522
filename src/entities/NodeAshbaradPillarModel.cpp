/*
 * Drives the pillar's light, glow and effects. Awake turns the content paths into handles;
 * Initialize then makes the effects, notes the authored intensities and sets both to zero. Enable
 * and Disable fade between zero and those noted values, so Initialize has to run before Enable, or
 * the fade would aim at 0. Each step tests its handle first, so a missing part is skipped and the
 * rest still works.
 */
#include "entities/NodeAshbaradPillarModel.h"

#include "entities/renderers/MaterialTweens.h"
#include "entities/renderers/RendererParts.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/core/Log.h"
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

// "'<pillar>/<model>'" for warnings: the pillar's object and the model's own.
std::string Describe(const GameObject& object)
{
    const GameObject* parent = object.Parent();
    // Without a parent only the object's own name is quoted, with no slash.
    return "'" + (parent ? parent->Name() + "/" : std::string()) + object.Name() + "'";
}

void WarnMissing(const GameObject& object, std::string_view field, std::string_view consequence)
{
    Log::Warning("NodeAshbaradPillarModel " + Describe(object) + ": no " + std::string(field) + "; " +
                 std::string(consequence));
}

} // namespace

void NodeAshbaradPillarModel::LoadFields(const FieldReader& fields)
{
    NodeRenderer3DModel::LoadFields(fields);
    // The current path is passed as the default, so an absent field keeps it.
    vfxExplosionContainerPath = fields.GetString("vfxExplosionContainer", vfxExplosionContainerPath);
    meshPath = fields.GetString("mesh", meshPath);
    lightPath = fields.GetString("light", lightPath);
}

void NodeAshbaradPillarModel::CheckFieldPaths(const FieldReader& fields) const
{
    NodeRenderer3DModel::CheckFieldPaths(fields);
    const GameObject& owner = *GetGameObject();
    RendererParts::CheckPath(fields, owner, "vfxExplosionContainer", vfxExplosionContainerPath);
    RendererParts::CheckPath(fields, owner, "mesh", meshPath);
    RendererParts::CheckPath(fields, owner, "light", lightPath);
}

void NodeAshbaradPillarModel::Awake()
{
    NodeRenderer3DModel::Awake();
    const GameObject& owner = *GetGameObject();
    if (!vfxExplosionContainerPath.empty()) vfxExplosionContainer = RendererParts::Find(owner, vfxExplosionContainerPath);
    // An empty path leaves the handle null, whatever the lookup answers for it; Initialize then
    // warns about the missing part.
    if (GameObject* found = RendererParts::Find(owner, meshPath); found && !meshPath.empty()) {
        meshGenerator = found->GetComponent<Renderer>();
    }
    if (GameObject* found = RendererParts::Find(owner, lightPath); found && !lightPath.empty()) {
        lightGenerator = found->GetComponent<Light>();
    }
}

// Makes one effect, inactive and centred on its parent. The result is null for an empty path,
// which is warned about here, or when the manager has no effect to give, so callers keep it in a
// handle and test it before playing.
Effects::VFX* NodeAshbaradPillarModel::MakeEffect(const std::string& path, const char* field, GameObject* parent)
{
    if (path.empty()) {
        WarnMissing(*GetGameObject(), std::string("effect template ") + field, "the effect is left out");
        return nullptr;
    }
    Effects::VFX* effect = Effects::VFXManager::Get<Effects::VFX>(path);
    if (!effect) return nullptr;
    GameObject* object = effect->GetGameObject();
    // Switched off before it is attached, so nothing shows until Enable or Destroy activates it.
    object->SetActive(false);
    object->SetParent(parent, false);
    object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    return effect;
}

void NodeAshbaradPillarModel::Initialize()
{
    GameObject& owner = *GetGameObject();
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    // A missing library gives an empty path, which MakeEffect already reports, so it needs no test
    // of its own.
    vfxIdle = MakeEffect(library ? library->vexilGeneratorIdle : std::string(), "vexilGeneratorIdle", &owner);
    if (!vfxExplosionContainer.Get()) WarnMissing(owner, "vfxExplosionContainer", "the explosion plays at the model");
    GameObject* container = vfxExplosionContainer.Get() ? vfxExplosionContainer.Get() : &owner;
    vfxExplosion = MakeEffect(library ? library->vexilPropDestroyed : std::string(), "vexilPropDestroyed", container);

    if (Renderer* renderer = meshGenerator.Get()) {
        matGenerator = renderer->GetMaterial();
    } else {
        WarnMissing(owner, "mesh", "the pillar has no glow");
    }
    if (matGenerator) {
        // Noted before the property is set to zero; in the other order the base would be 0 and
        // Enable would fade to darkness. The light below follows the same order.
        baseMatIntensity = matGenerator->GetFloat(EMISSION_INTENSITY);
        matGenerator->SetFloat(EMISSION_INTENSITY, 0.0f);
    }
    if (Light* lamp = lightGenerator.Get()) {
        baseLightIntensity = lamp->intensity;
        lamp->intensity = 0.0f;
    } else {
        WarnMissing(owner, "light", "the pillar has no light");
    }
}

void NodeAshbaradPillarModel::FadeTo(float lightIntensity, float matIntensity, float duration)
{
    if (Light* lamp = lightGenerator.Get()) {
        // Two fades must not write the same light. If Enable came 0.2 s into the 1.5 s fade of
        // Disable, the older fade would still be pulling the light to 0 after the new 0.3 s one
        // had ended.
        Tweens::KillByTarget(lamp);
        // The tween captures a handle, not the raw pointer, because the light may be destroyed
        // during the fade; the getter then gives 0 and the setter does nothing.
        ObjectRef<Light> ref = lamp;
        // The fade starts from the current intensity, so one cut halfway is picked up without a
        // jump. The target set at the end is what KillByTarget looks for next time, so it must be
        // the same light pointer.
        Tweens::To<float>([ref] { return ref.Get() ? ref.Get()->intensity : 0.0f; },
                          [ref](const float& value) {
                              if (Light* target = ref.Get()) target->intensity = value;
                          },
                          lightIntensity, duration)
            ->SetTarget(lamp);
    }
    if (matGenerator) {
        // The same rule for the material: its running fades stop before a new one starts.
        MaterialTweens::StopTweens(*matGenerator);
        MaterialTweens::Float(matGenerator, EMISSION_INTENSITY, matIntensity, duration);
    }
}

void NodeAshbaradPillarModel::Enable()
{
    if (Effects::VFX* effect = vfxIdle.Get()) {
        // The effect was made inactive, so its object is switched on before it plays.
        effect->GetGameObject()->SetActive(true);
        effect->Play();
    }
    FadeTo(baseLightIntensity, baseMatIntensity, kEnableDuration);
}

void NodeAshbaradPillarModel::Disable()
{
    // A negative delay stops the particles and keeps the effect for the next Enable.
    if (Effects::VFX* effect = vfxIdle.Get()) effect->Stop(-1.0f);
    // Only the live intensities go to zero; the noted base values stay, so a later Enable restores
    // the authored look.
    FadeTo(0.0f, 0.0f, kDisableDuration);
}

void NodeAshbaradPillarModel::Destroy()
{
    if (Effects::VFX* effect = vfxExplosion.Get()) {
        effect->GetGameObject()->SetActive(true);
        effect->Play();
    }
    // Runs whether or not there is an explosion, so the glow and light fade out in either case.
    Disable();
}

void NodeAshbaradPillarModel::Darken()
{
    if (Effects::VFX* effect = vfxIdle.Get()) effect->Stop(-1.0f);
    if (Light* lamp = lightGenerator.Get()) {
        // The fade is cut before the zero is written, or its next step would overwrite the value.
        // The material below is handled in the same order.
        Tweens::KillByTarget(lamp);
        lamp->intensity = 0.0f;
    }
    if (matGenerator) {
        MaterialTweens::StopTweens(*matGenerator);
        matGenerator->SetFloat(EMISSION_INTENSITY, 0.0f);
    }
}

} // namespace Cindral::Dungeon::Entities
