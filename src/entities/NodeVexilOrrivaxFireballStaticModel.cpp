/*
 * Prepares one explosion in advance and keeps it switched off until the fireball bursts. The
 * container path is read from the content fields, resolved to an object in Awake, and used by
 * Initialize as the parent of the effect that the VFX library names. Destroy then only has to
 * switch that effect on and play it. Initialize therefore needs Awake before it, and Destroy does
 * nothing when no effect was made.
 */
#include "entities/NodeVexilOrrivaxFireballStaticModel.h"

#include "entities/SceneObjectPath.h"
#include "entities/renderers/RendererParts.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFX.h"
#include "vfx/VFXManager.h"

namespace Cindral::Dungeon::Entities {

using Brasswick::Engine::GameObject;

std::string NodeVexilOrrivaxFireballStaticModel::Describe() const
{
    return "Static fireball model " + SceneObjectPath(*GetGameObject());
}

void NodeVexilOrrivaxFireballStaticModel::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeRenderer3DModel::LoadFields(fields);
    vfxExplosionContainerPath = fields.GetString("vfxExplosionContainer", vfxExplosionContainerPath);
}

void NodeVexilOrrivaxFireballStaticModel::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    NodeRenderer3DModel::CheckFieldPaths(fields);
    RendererParts::CheckPath(fields, *GetGameObject(), "vfxExplosionContainer", vfxExplosionContainerPath);
}

void NodeVexilOrrivaxFireballStaticModel::Awake()
{
    NodeRenderer3DModel::Awake();
    // An empty path leaves the reference unset, and Initialize then gives the warning.
    if (!vfxExplosionContainerPath.empty()) {
        vfxExplosionContainer = RendererParts::Find(*GetGameObject(), vfxExplosionContainerPath);
    }
}

void NodeVexilOrrivaxFireballStaticModel::Initialize()
{
    GameObject* container = vfxExplosionContainer.Get();
    if (!container) {
        Brasswick::Engine::Log::Warning(Describe() + ": vfxExplosionContainer is not set; it bursts without an explosion");
        return;
    }
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    // A missing library and an empty library entry both end as an empty path, so one test covers
    // them and no effect is requested without a name.
    const std::string path = library ? library->vexilPropDestroyed : std::string();
    Effects::VFX* effect = path.empty() ? nullptr : Effects::VFXManager::Get<Effects::VFX>(path);
    if (!effect) {
        Brasswick::Engine::Log::Warning(Describe() + ": VFXLibrary.vexilPropDestroyed: " +
                                        (path.empty() ? "no template" : "'" + path + "' makes no effect") +
                                        "; it bursts without an explosion");
        return;
    }
    GameObject* object = effect->GetGameObject();
    object->SetParent(container, false);
    object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    object->SetActive(false);
    // Stored last, once the effect is parented, centred and switched off. Both early returns skip
    // this line, so Destroy then finds nothing to play.
    vfxExplosion = effect;
}

void NodeVexilOrrivaxFireballStaticModel::Destroy()
{
    if (Effects::VFX* effect = vfxExplosion.Get()) {
        effect->GetGameObject()->SetActive(true);
        effect->Play();
    }
}

} // namespace Cindral::Dungeon::Entities
