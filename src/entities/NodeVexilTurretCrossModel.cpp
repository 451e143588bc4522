/*
 * Drives the look of the cross turret from content paths to running effects. LoadFields keeps the
 * paths, Awake resolves them to object references, and Initialize collects the materials, puts
 * their glow out and parks the explosion. Enable and Disable then fade the collected materials, so
 * before Initialize they have no glow to change. RefreshWeapons stands apart: it reads the node's
 * record and switches the node's own weapon objects.
 */
#include "entities/NodeVexilTurretCrossModel.h"

#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "entities/renderers/MaterialTweens.h"
#include "entities/renderers/RendererParts.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "vfx/VFX.h"
#include "vfx/VFXManager.h"

namespace Cindral::Dungeon::Entities {

using namespace Brasswick::Engine;

namespace {
constexpr const char* EMISSION_INTENSITY = "_EmissionIntensity";
} // namespace

void NodeVexilTurretCrossModel::LoadFields(const FieldReader& fields)
{
    NodeRenderer3DModel::LoadFields(fields);
    vfxExplosionContainerPath = fields.GetString("vfxExplosionContainer", vfxExplosionContainerPath);
    // A list that is present replaces the earlier paths as a whole; an absent one leaves them
    // alone.
    if (fields.Has("meshes")) meshPaths = RendererParts::Paths(fields, "meshes");
    if (fields.Has("particles")) particlePaths = RendererParts::Paths(fields, "particles");
}

void NodeVexilTurretCrossModel::CheckFieldPaths(const FieldReader& fields) const
{
    NodeRenderer3DModel::CheckFieldPaths(fields);
    const GameObject& owner = *GetGameObject();
    RendererParts::CheckPath(fields, owner, "vfxExplosionContainer", vfxExplosionContainerPath);
    for (const std::string& path : meshPaths) RendererParts::CheckPath(fields, owner, "meshes", path);
    for (const std::string& path : particlePaths) RendererParts::CheckPath(fields, owner, "particles", path);
}

void NodeVexilTurretCrossModel::Awake()
{
    NodeRenderer3DModel::Awake();
    const GameObject& owner = *GetGameObject();
    // With no path the reference stays unset, and Initialize hangs the explosion on the model's
    // own object instead.
    if (!vfxExplosionContainerPath.empty()) vfxExplosionContainer = RendererParts::Find(owner, vfxExplosionContainerPath);
    meshes.clear();
    for (const std::string& path : meshPaths) {
        GameObject* found = RendererParts::Find(owner, path);
        // A path that leads to no renderer still takes a slot, holding null. The list therefore
        // matches meshPaths index by index, and readers must test Get().
        meshes.emplace_back(found ? found->GetComponent<Renderer>() : nullptr);
    }
    particles.clear();
    for (const std::string& path : particlePaths) {
        GameObject* found = RendererParts::Find(owner, path);
        particles.emplace_back(found ? found->GetComponent<ParticleSystem>() : nullptr);
    }
}

void NodeVexilTurretCrossModel::Initialize()
{
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string path = library ? library->vexilPropDestroyed : std::string();
    // Without a library, a path or an effect, vfxExplosion is not set here and Destroy has nothing
    // to play.
    if (Effects::VFX* effect = path.empty() ? nullptr : Effects::VFXManager::Get<Effects::VFX>(path)) {
        GameObject* container = vfxExplosionContainer.Get() ? vfxExplosionContainer.Get() : GetGameObject();
        effect->GetGameObject()->SetParent(container, false);
        // Set after the parenting because it is relative to the parent: zero puts the effect at
        // the container's origin.
        effect->GetGameObject()->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        effect->GetGameObject()->SetActive(false);
        vfxExplosion = effect;
    }
    matMeshes.clear();
    for (const auto& mesh : meshes) {
        Renderer* renderer = mesh.Get();
        std::shared_ptr<Material> material = renderer ? renderer->GetMaterial() : nullptr;
        if (!material) continue;
        matMeshes.push_back(material);
        // The last one read stays: every material fades back to that one glow.
        baseMatIntensity = material->GetFloat(EMISSION_INTENSITY);
        // Must follow the read above: zeroed first, the stored glow would be 0 and Enable would
        // fade to dark.
        material->SetFloat(EMISSION_INTENSITY, 0.0f);
    }
    for (const auto& particle : particles) {
        if (ParticleSystem* system = particle.Get()) system->GetGameObject()->SetActive(false);
    }
}

void NodeVexilTurretCrossModel::Enable()
{
    for (const auto& material : matMeshes) {
        // The old fade has to go first, since both write the same property. If Enable comes 0.2 s
        // into a Disable, its fade ends at 0.5 s, while the old one would run on to 1.5 s and
        // leave the mesh dark.
        MaterialTweens::StopTweens(*material);
        // With two materials authored at 2 and then 3, both fade to 3.
        MaterialTweens::Float(material, EMISSION_INTENSITY, baseMatIntensity, kEnableDuration);
    }
    for (const auto& particle : particles) {
        if (ParticleSystem* system = particle.Get()) {
            // Initialize left these objects inactive, so they are switched on before they play.
            system->GetGameObject()->SetActive(true);
            system->Play(true);
        }
    }
}

void NodeVexilTurretCrossModel::Disable()
{
    for (const auto& material : matMeshes) {
        MaterialTweens::StopTweens(*material);
        MaterialTweens::Float(material, EMISSION_INTENSITY, 0.0f, kDisableDuration);
    }
    for (const auto& particle : particles) {
        // The object stays active, unlike in Initialize, so particles already emitted can live out
        // their time.
        if (ParticleSystem* system = particle.Get()) system->Stop(true);
    }
}

void NodeVexilTurretCrossModel::Destroy()
{
    if (Effects::VFX* effect = vfxExplosion.Get()) {
        effect->GetGameObject()->SetActive(true);
        effect->Play();
    }
}

void NodeVexilTurretCrossModel::RefreshWeapons(NodeVexilTurretCross* node)
{
    const auto record = node ? node->GetNodeVexilTurretCrossData() : nullptr;
    // A missing node or record leaves the weapons as they are.
    if (!record) return;
    const struct {
        const std::string& path;
        bool shown;
    } weapons[] = {{node->weaponBottom, record->bottomIsActive},
                   {node->weaponLeft, record->leftIsActive},
                   {node->weaponTop, record->topIsActive},
                   {node->weaponRight, record->rightIsActive}};
    for (const auto& weapon : weapons) {
        // Sides without a path, or whose path finds no child, are passed over. With only
        // topIsActive set, weaponTop is shown and the other weapons found are hidden.
        if (GameObject* object = node->GetWeapon(weapon.path)) object->SetActive(weapon.shown);
    }
}

} // namespace Cindral::Dungeon::Entities
