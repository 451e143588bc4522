/*
 * Resolves a prop's optional parts by path, then darkens, fades or blows it up. Control runs in
 * stages: LoadFields stores the paths, Awake turns them into object references, Initialize makes
 * the explosion and takes the mesh's material, and Disable, Scan and Destroy then act on whatever
 * was found. Each part is tested for null on its own, so a prop with only a light still fades that
 * light.
 */
#include "entities/NodeVexilPropsModel.h"

#include "entities/renderers/MaterialTweens.h"
#include "entities/renderers/RendererParts.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/ParticleSystem.h"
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
} // namespace

void NodeVexilPropsModel::LoadFields(const FieldReader& fields)
{
    NodeRenderer3DModel::LoadFields(fields);
    // Each path is passed as its own fallback, so a field absent from the content keeps the value
    // already held.
    vfxExplosionContainerPath = fields.GetString("vfxExplosionContainer", vfxExplosionContainerPath);
    meshPath = fields.GetString("mesh", meshPath);
    particlePath = fields.GetString("particle", particlePath);
    lightPath = fields.GetString("light", lightPath);
}

void NodeVexilPropsModel::CheckFieldPaths(const FieldReader& fields) const
{
    NodeRenderer3DModel::CheckFieldPaths(fields);
    const GameObject& owner = *GetGameObject();
    // The field names must stay the same as in LoadFields, or the check would cover a path that is
    // not the one loaded.
    RendererParts::CheckPath(fields, owner, "vfxExplosionContainer", vfxExplosionContainerPath);
    RendererParts::CheckPath(fields, owner, "mesh", meshPath);
    RendererParts::CheckPath(fields, owner, "particle", particlePath);
    RendererParts::CheckPath(fields, owner, "light", lightPath);
}

void NodeVexilPropsModel::Awake()
{
    NodeRenderer3DModel::Awake();
    const GameObject& owner = *GetGameObject();
    if (!vfxExplosionContainerPath.empty()) vfxExplosionContainer = RendererParts::Find(owner, vfxExplosionContainerPath);
    // The lookup runs even for an empty path, but its result counts only when the path is set, so
    // a blank field leaves the reference null.
    if (GameObject* found = RendererParts::Find(owner, meshPath); found && !meshPath.empty()) mesh = found->GetComponent<Renderer>();
    if (GameObject* found = RendererParts::Find(owner, particlePath); found && !particlePath.empty()) {
        particle = found->GetComponent<ParticleSystem>();
    }
    if (GameObject* found = RendererParts::Find(owner, lightPath); found && !lightPath.empty()) light = found->GetComponent<Light>();
}

void NodeVexilPropsModel::Initialize()
{
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string path = library ? library->vexilPropDestroyed : std::string();
    if (!path.empty()) {
        if (Effects::VFX* effect = Effects::VFXManager::Get<Effects::VFX>(path)) {
            // Without a container the explosion hangs on the prop's own object.
            GameObject* container = vfxExplosionContainer.Get() ? vfxExplosionContainer.Get() : GetGameObject();
            effect->GetGameObject()->SetParent(container, false);
            effect->GetGameObject()->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            effect->GetGameObject()->SetActive(false);
            vfxExplosion = effect;
        }
    }
    // Relies on Awake having resolved the mesh; with no mesh, mat stays null and Disable and Scan
    // skip the glow.
    if (Renderer* renderer = mesh.Get()) mat = renderer->GetMaterial();
}

void NodeVexilPropsModel::Disable()
{
    if (mat) mat->SetFloat(EMISSION_INTENSITY, 0.0f);
    if (Light* lamp = light.Get()) lamp->intensity = 0.0f;
    if (ParticleSystem* system = particle.Get()) system->GetGameObject()->SetActive(false);
}

void NodeVexilPropsModel::Scan()
{
    if (Light* lamp = light.Get()) {
        // Ends a fade left running by an earlier call, found through the SetTarget tag below;
        // otherwise two tweens would write the same intensity.
        Tweens::KillByTarget(lamp);
        // The tween outlives this call, so the lambdas hold an ObjectRef instead of the raw
        // pointer: if the light goes away during the fade, the getter gives 0 and the setter does
        // nothing.
        ObjectRef<Light> ref = lamp;
        Tweens::To<float>([ref] { return ref.Get() ? ref.Get()->intensity : 0.0f; },
                          [ref](const float& value) {
                              if (Light* target = ref.Get()) target->intensity = value;
                          },
                          0.0f, kFadeDuration)
            ->SetTarget(lamp);
    }
    if (mat) {
        MaterialTweens::StopTweens(*mat);
        MaterialTweens::Float(mat, EMISSION_INTENSITY, 0.0f, kFadeDuration);
    }
    if (ParticleSystem* system = particle.Get()) system->Stop(true);
}

void NodeVexilPropsModel::Destroy()
{
    // A prop already scanned can still be destroyed, since Scan drops its running fades before
    // starting new ones.
    Scan();
    if (Effects::VFX* effect = vfxExplosion.Get()) {
        // Initialize left the effect's object inactive, so it is switched on before it plays.
        effect->GetGameObject()->SetActive(true);
        effect->Play();
    }
}

} // namespace Cindral::Dungeon::Entities
