#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"
#include "ui/hud/HUDElement.h"
#include "ui/hud/HUDPreviewModel.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class LineRenderer;
class Material;
} // namespace Brasswick::Engine
namespace Brasswick::Rendering {
class NodeRenderer3D;
}

namespace Cindral::Dungeon::UI {

// One of the world HUD's two grid cursors (the first for the hover, the second for the
// selection): the tile drawn on the pointed cell, the mark of where the unit would stand, and
// the preview, a see-through copy of the unit's model standing there turned towards where it
// would look. The cursor object stands at the cell plus the offset and holds the preview; the
// tile and mark are lines under the 3D view's dynamic objects, made on first use. The preview
// and its material copies are rebuilt only when another unit's renderer is shown, and the old
// copies are freed first.
class HUDCursor : public HUDElement {
public:
    // The preview is drawn at this share of the colour's opacity.
    static constexpr float PREVIEW_ALPHA = 0.55f;
    // How far Hide moves the cursor up, out of sight.
    static constexpr float HIDE_LIFT = 100000.0f;
    // The name of the preview holder under the cursor.
    static constexpr const char* PREVIEW_NAME = "Preview";
    // On a console the preview is costly: there a cursor shows it only when the caller forces it.
    static bool previewOnlyWhenForced;

    // Builds or retints the preview of `renderer` (Init), then shows the cursor at `position` +
    // `offset`: the tile (scaled by `scale`) only with `showTile`, the mark pointing at `lookAt`
    // (no pointer when it is straight above or below), the preview yawed towards `lookAt` (its
    // own height kept), fully visible.
    void Show(Brasswick::Rendering::NodeRenderer3D* renderer, bool showTile, bool forcePreviewOnConsole, glm::vec3 position,
              glm::vec3 offset, glm::vec3 lookAt, float scale, Brasswick::Engine::Color color);
    // Moves the cursor HIDE_LIFT up from where it stands, its tile, mark and preview off; the
    // cursor object stays active and the next Show puts it back.
    void Hide() override;
    // The same renderer only retints; another one frees the old preview and material copies and
    // copies the new unit's model (none without a renderer, or on a console unless forced).
    void Init(Brasswick::Rendering::NodeRenderer3D* renderer, Brasswick::Engine::Color color, bool forcePreviewOnConsole);
    // Tints the preview, tile and mark; nothing while no unit renderer is held.
    void UpdateColor(Brasswick::Engine::Color color);
    // Switches the preview holder on and sets the fade of every preview material at once.
    void FadePreviewTo(float value);
    // The world HUD's cursor of that index, or null (no world HUD, or one without it).
    static HUDCursor* OfWorld(int index);

    Brasswick::Engine::LineRenderer* GetTile() const { return tile.Get(); }
    Brasswick::Engine::LineRenderer* GetMark() const { return mark.Get(); }
    // The copy of the unit's model under the preview holder, or null while there is none.
    Brasswick::Engine::GameObject* GetPreview() const { return previewCopy.Get(); }
    Brasswick::Engine::GameObject* GetPreviewHolder() const { return previewHolder.Get(); }
    // The renderers of the copy that are tinted (those of parts marked PreviewDisable left out).
    const HUDPreviewModel::Renderers& GetPreviewRenderers() const { return previewRenderers; }
    // Every material copy the cursor made for the shown preview.
    const std::vector<std::shared_ptr<Brasswick::Engine::Material>>& GetCurrentMaterials() const { return currentMaterials; }
    // The renderer the preview was copied from, or null.
    Brasswick::Rendering::NodeRenderer3D* GetPreviewSource() const { return nodeRenderer.Get(); }
    // The colour the preview is drawn with, its opacity as far as the fade has got.
    Brasswick::Engine::Color GetPreviewColor() const;

protected:
    void OnDestroy() override;

private:
    using LineRef = Brasswick::Engine::ObjectRef<Brasswick::Engine::LineRenderer>;
    Brasswick::Engine::LineRenderer* Line(LineRef& held);
    Brasswick::Engine::GameObject* Holder();
    // The library's preview material, or null (warned once).
    std::shared_ptr<Brasswick::Engine::Material> PreviewMaterial();
    // The old copy and its material copies go now, not at the frame's end.
    void FreePreview();
    void FreeMaterials();
    void DrawMark(glm::vec3 centre, glm::vec3 lookAt);

    LineRef tile;
    LineRef mark;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> previewHolder;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> previewCopy;
    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3D> nodeRenderer;
    HUDPreviewModel::Renderers previewRenderers;
    std::vector<std::shared_ptr<Brasswick::Engine::Material>> currentMaterials;
    Brasswick::Engine::Color previewColor{1.0f, 1.0f, 1.0f, 1.0f};
    float fade = 1.0f;
    bool materialWarned = false;
};

} // namespace Cindral::Dungeon::UI
