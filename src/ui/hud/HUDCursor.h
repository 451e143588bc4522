#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

#include <memory>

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
// the preview, a see-through copy of the unit's model in the HUD library's cursor-preview
// material and the cursor's colour, standing there turned towards where it would look.
// The tile and mark are lines under the 3D view's dynamic objects, made on first use; the
// preview is one copy under the cursor, rebuilt only when another unit's renderer is shown.
class HUDCursor : public HUDElement {
public:
    // The preview fades in to this share of the colour's opacity.
    static constexpr float PREVIEW_ALPHA = 0.55f;
    static constexpr float FADE_SECONDS = 0.25f;
    // The name of the preview object under the cursor.
    static constexpr const char* PREVIEW_NAME = "Preview";

    // The tile (scaled by `scale`, only with `showTile`) on `position`, the mark at `position` +
    // `offset` pointing at `lookAt` (no pointer when it is straight above or below), both tinted;
    // the preview of `renderer` at `position` + `offset`, yawed towards `lookAt` (its own height
    // kept), fading in. Without a renderer, or without the preview material (warned once), no
    // preview shows.
    void Show(Brasswick::Rendering::NodeRenderer3D* renderer, bool showTile, bool forcePreviewOnConsole, glm::vec3 position,
              glm::vec3 offset, glm::vec3 lookAt, float scale, Brasswick::Engine::Color color);
    void Hide() override;
    // The world HUD's cursor of that index, or null (no world HUD, or one without it).
    static HUDCursor* OfWorld(int index);

    Brasswick::Engine::LineRenderer* GetTile() const { return tile.Get(); }
    Brasswick::Engine::LineRenderer* GetMark() const { return mark.Get(); }
    // The preview's root object, or null before a preview was built.
    Brasswick::Engine::GameObject* GetPreview() const { return preview.Get(); }
    // The preview's own material (shared by every part of the copy), or null.
    const std::shared_ptr<Brasswick::Engine::Material>& GetPreviewMaterial() const { return previewMaterial; }
    // The renderer the preview was copied from, or null.
    Brasswick::Rendering::NodeRenderer3D* GetPreviewSource() const { return previewSource.Get(); }
    // The colour the preview is tinted with, its opacity as far as the fade has got.
    Brasswick::Engine::Color GetPreviewColor() const;

protected:
    void OnDestroy() override;

private:
    using LineRef = Brasswick::Engine::ObjectRef<Brasswick::Engine::LineRenderer>;
    Brasswick::Engine::LineRenderer* Line(LineRef& held);
    // The preview of the renderer, built when the renderer differs from the last one; null when
    // none can be made.
    Brasswick::Engine::GameObject* PreviewOf(Brasswick::Rendering::NodeRenderer3D* renderer);
    void ShowPreview(Brasswick::Rendering::NodeRenderer3D* renderer, glm::vec3 at, glm::vec3 lookAt,
                     Brasswick::Engine::Color color);
    void DropPreview();
    void HidePreview();
    void SetFade(float value);

    LineRef tile;
    LineRef mark;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> preview;
    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3D> previewSource;
    std::shared_ptr<Brasswick::Engine::Material> previewMaterial;
    Brasswick::Engine::Color previewColor{1.0f, 1.0f, 1.0f, 1.0f};
    float fade = 0.0f;
    bool materialWarned = false;
};

} // namespace Cindral::Dungeon::UI
