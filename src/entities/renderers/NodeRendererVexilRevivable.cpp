/*
 * Plays an effect under this part when the enemy dies and stops it on revival. Dead and Revive
 * both obtain the effect through Vfx, which builds it on demand from the template GetVfx names and
 * keeps a reference for later calls.
 */
#include "entities/renderers/NodeRendererVexilRevivable.h"

#include "entities/Node.h"
#include "entities/renderers/RendererParts.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "vfx/VFX.h"
#include "vfx/VFXManager.h"

namespace Cindral::Dungeon::Entities {

namespace {
constexpr glm::vec3 UP{0.0f, 1.0f, 0.0f};
}

std::string NodeRendererVexilRevivable::GetVfx() const
{
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    return library ? library->vexilDeathReviveState : std::string();
}

Effects::VFX* NodeRendererVexilRevivable::Vfx()
{
    if (Effects::VFX* made = vfx.Get()) return made;
    const std::string templatePath = GetVfx();
    // Nothing is stored on this path, so the next call looks the template up again.
    if (templatePath.empty()) {
        RendererParts::WarnMissing(*this, "NodeRendererVexilRevivable", "death-revive-state effect",
                                   "the downed state shows nothing");
        return nullptr;
    }
    Effects::VFX* made = Effects::VFXManager::Get<Effects::VFX>(templatePath);
    if (!made) return nullptr;
    Brasswick::Engine::GameObject* object = made->GetGameObject();
    object->SetParent(GetGameObject(), false);
    // Places the effect at this part's origin first, which is where it stays when no node is found
    // below.
    made->SetPosition(glm::vec3(0.0f), UP, false);
    object->SetActive(false);
    const Brasswick::Rendering::NodeRenderer3D* renderer = GetNodeRenderer();
    const Node* node = renderer ? renderer->GetGameObject()->GetComponent<Node>() : nullptr;
    if (node) {
        made->SetPosition(node->GetCenterOffset(), UP, false);
        // The scale is uniform: a node of size 2 gives (2, 2, 2).
        object->GetTransform().SetLocalScale(glm::vec3(static_cast<float>(node->GetSize())));
    }
    vfx = made;
    return made;
}

void NodeRendererVexilRevivable::Dead()
{
    Effects::VFX* effect = Vfx();
    if (!effect) return;
    effect->GetGameObject()->SetActive(true);
    effect->Play();
}

void NodeRendererVexilRevivable::Revive()
{
    // Goes through Vfx as well, so a revive before the first death builds the effect, still
    // switched off.
    if (Effects::VFX* effect = Vfx()) effect->Stop(-1.0f);
}

} // namespace Cindral::Dungeon::Entities
