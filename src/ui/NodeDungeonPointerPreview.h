#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDPreviewModel.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Material;
} // namespace Brasswick::Engine
namespace Brasswick::Rendering {
class NodeRenderer3D;
class NodeRenderer3DModel;
} // namespace Brasswick::Rendering

namespace Cindral::Dungeon::UI {

// The small figure a map marker shows: a copy of a unit's model under the preview holder, every
// material slot of its renderers set to one preview material (parts marked PreviewDisable off).
// The same model only recolours; another one rebuilds the copy. Content field (child path,
// optional): "preview", the holder; the object itself when none is named.
class NodeDungeonPointerPreview : public Brasswick::Engine::Component {
public:
    // Init with the model and the material (a material name), then activates the object.
    void Show(Brasswick::Rendering::NodeRenderer3DModel* model, std::string material);
    // The renderer's model part, as above.
    void Show(Brasswick::Rendering::NodeRenderer3D* renderer, std::string material);
    void Init(Brasswick::Rendering::NodeRenderer3DModel* model, std::string material);
    // Every preview renderer on the HUD layer, every slot the material; nothing without a model.
    void UpdateColor(const std::string& material);

    Brasswick::Engine::GameObject* GetPreviewHolder() const;
    const HUDPreviewModel::Renderers& GetPreviewRenderers() const { return previewRenderers; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The model part shown and the material name it is shown in.
    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> shownModel;
    std::string shownMaterial;

private:
    std::string previewPath;
    HUDPreviewModel::Renderers previewRenderers;
};

} // namespace Cindral::Dungeon::UI
