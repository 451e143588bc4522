/*
 * Keeps a copy of a unit's model under a holder object and paints it in one material. Both Show
 * overloads lead to Init, which rebuilds the copy only for a different model and ends in
 * UpdateColor. `previewRenderers` links the two steps: Init renews it with the copy, and
 * UpdateColor walks it.
 */
#include "ui/NodeDungeonPointerPreview.h"

#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/core/Application.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void NodeDungeonPointerPreview::LoadFields(const FieldReader& fields)
{
    previewPath = fields.GetString("preview", previewPath);
}

GameObject* NodeDungeonPointerPreview::GetPreviewHolder() const
{
    if (previewPath.empty()) return GetGameObject();
    GameObject* holder = ChildPath::FindObject(*GetGameObject(), previewPath);
    // A path that finds no child falls back to the object itself, so the result can be
    // dereferenced without a check.
    return holder ? holder : GetGameObject();
}

void NodeDungeonPointerPreview::Show(Brasswick::Rendering::NodeRenderer3DModel* model, std::string material)
{
    // Init comes first, so the figure is already rebuilt and painted when the object becomes
    // active.
    Init(model, std::move(material));
    GetGameObject()->SetActive(true);
}

void NodeDungeonPointerPreview::Show(Brasswick::Rendering::NodeRenderer3D* renderer, std::string material)
{
    Show(renderer ? renderer->Get<Brasswick::Rendering::NodeRenderer3DModel>() : nullptr, std::move(material));
}

void NodeDungeonPointerPreview::Init(Brasswick::Rendering::NodeRenderer3DModel* model, std::string material)
{
    if (shownModel == model) {
        shownMaterial = std::move(material);
        UpdateColor(shownMaterial);
        return;
    }
    shownModel = model;
    shownMaterial = std::move(material);
    // The list is emptied along with the holder's children, so it doesn't go on referring to the
    // old copy. With a null model both stay empty.
    previewRenderers.clear();
    GameObject* holder = GetPreviewHolder();
    HUDPreviewModel::DestroyChildren(*holder);
    if (model) HUDPreviewModel::Copy(model, *holder, previewRenderers);
    UpdateColor(shownMaterial);
}

void NodeDungeonPointerPreview::UpdateColor(const std::string& material)
{
    if (!shownModel) return;
    Application* app = Application::Current();
    // Without an application or a material name this is null, and the loop then assigns null to
    // the slots.
    const std::shared_ptr<Material> loaded = app && !material.empty() ? app->Render().Content().LoadMaterial(material) : nullptr;
    for (const auto& held : previewRenderers) {
        Renderer* renderer = held.Get();
        if (!renderer) continue;
        HUDPreviewModel::ToHudLayer(*renderer->GetGameObject());
        // The slot count is kept: a renderer with three materials gets a list of three entries,
        // all pointing to `loaded`.
        renderer->SetSharedMaterials(Renderer::MaterialList(renderer->SharedMaterials().size(), loaded));
    }
}

} // namespace Cindral::Dungeon::UI
