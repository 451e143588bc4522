/*
 * Rebuilds a model's object tree under a holder, carrying over names, local poses, meshes and
 * materials. Copy makes the root and hands it to CopyTree, which walks the children depth first
 * and calls CopyDrawing on each node. The renderer list is passed down the recursion and filled on
 * the way, and the animator is set up only once the whole tree stands.
 */
#include "ui/hud/HUDPreviewModel.h"

#include "entities/renderers/NodeRendererAnimatorHologram.h"
#include "framework/rendering/Engine3DLayer.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tools/PreviewDisable.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

// The part's drawing copied onto `to`: its mesh and a plain mesh renderer sharing its
// materials (a skinned part is drawn in its rest pose).
void CopyDrawing(const GameObject& from, GameObject& to, HUDPreviewModel::Renderers& renderers, bool listed)
{
    const MeshRenderer* source = from.GetComponent<MeshRenderer>();
    if (!source) return;
    std::shared_ptr<Mesh> mesh;
    // Where the mesh is kept depends on the kind of renderer: a skinned one holds it itself, while
    // a plain one relies on the MeshFilter beside it.
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(source)) {
        mesh = skinned->sharedMesh;
    } else if (const auto* filter = from.GetComponent<MeshFilter>()) {
        mesh = filter->SharedMesh();
    }
    // Tested before anything is added, so a part without a mesh gets neither a filter nor a
    // renderer.
    if (!mesh) return;
    to.AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* drawn = to.AddComponent<MeshRenderer>();
    drawn->twoSided = source->twoSided;
    drawn->SetSharedMaterials(source->SharedMaterials());
    if (!source->Enabled()) drawn->SetEnabled(false);
    if (listed) renderers.emplace_back(drawn);
}

void CopyTree(const GameObject& from, GameObject& to, HUDPreviewModel::Renderers& renderers)
{
    const bool disabled = from.GetComponent<Tools::PreviewDisable>() != nullptr;
    if (disabled) to.AddComponent<Tools::PreviewDisable>();
    // Only the node's own marker keeps its renderer off the list. The flag is not handed down, so
    // an unmarked child of a marked part is still listed.
    CopyDrawing(from, to, renderers, !disabled);
    HUDPreviewModel::ToHudLayer(to);
    for (std::size_t i = 0; i < from.ChildCount(); ++i) {
        const GameObject* child = from.GetChild(i);
        GameObject* copy = to.CreateChild(child->Name());
        const Transform& pose = child->GetTransform();
        copy->GetTransform().SetLocalPosition(pose.LocalPosition());
        copy->GetTransform().SetLocalRotation(pose.LocalRotation());
        copy->GetTransform().SetLocalScale(pose.LocalScale());
        CopyTree(*child, *copy, renderers);
    }
    // ActiveSelf is the node's own switch, so a child that is off only because of its parent keeps
    // its own setting in the copy.
    if (disabled || !from.ActiveSelf()) to.SetActive(false);
}

} // namespace

void HUDPreviewModel::ToHudLayer(GameObject& object)
{
    const int layer = Brasswick::Rendering::Engine3DLayer::GetLayerIndex(Brasswick::Rendering::EngineConfig::ENGINE_LAYERS::HUD);
    if (layer >= 0) object.SetLayer(layer);
}

void HUDPreviewModel::DestroyChildren(GameObject& holder)
{
    // Counting down keeps the remaining indexes valid as children go. With 3 children it visits 2,
    // 1, 0; with none the test fails at once and the body never runs.
    for (std::size_t index = holder.ChildCount(); index-- > 0;) GameObject::Destroy(holder.GetChild(index));
}

GameObject* HUDPreviewModel::Copy(Brasswick::Rendering::NodeRenderer3DModel* model, GameObject& holder, Renderers& renderers)
{
    // Cleared before the null check, so a call that returns null leaves no entries from an earlier
    // copy.
    renderers.clear();
    if (!model || !model->GetGameObject()) return nullptr;
    const GameObject& source = *model->GetGameObject();
    GameObject* root = holder.CreateChild(source.Name());
    root->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    root->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    root->GetTransform().SetLocalScale(source.GetTransform().LocalScale());
    CopyTree(source, *root, renderers);
    // CopyTree leaves the root off when the source is inactive or marked, yet the preview's root
    // has to be on.
    root->SetActive(true);

    // The copy is a model part of its own, so it can take the unit's animator values at start.
    auto* copiedModel = root->AddComponent<Brasswick::Rendering::NodeRenderer3DModel>();
    // A hologram holder names the controller the preview plays instead of the model's own.
    const auto* hologram = source.GetComponentInChildren<Entities::NodeRendererAnimatorHologram>(true);
    if (hologram && hologram->GetRuntimeAnimator()) {
        Animator* animator = root->GetComponent<Animator>();
        if (!animator) animator = root->AddComponent<Animator>();
        animator->SetController(hologram->GetRuntimeAnimator());
    }
    // The values come from the source model's own animator, even when the copy plays the
    // hologram's controller.
    Animator* own = model->Animator();
    copiedModel->CloneAnimatorParameters(own);
    return root;
}

} // namespace Cindral::Dungeon::UI
