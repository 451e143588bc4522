#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class LineRenderer;
}
namespace Brasswick::Rendering {
class NodeRenderer3D;
}

namespace Cindral::Dungeon::UI {

// One of the world HUD's two grid cursors (the first for the hover, the second for the
// selection): the tile drawn on the pointed cell and, above it, the mark of where the unit would
// stand, turned towards where it would look. Drawn as lines under the 3D view's dynamic objects,
// made on first use; the unit's own preview model is not copied.
class HUDCursor : public HUDElement {
public:
    // The tile (scaled by `scale`, only with `showTile`) on `position`, the mark at `position` +
    // `offset` pointing at `lookAt` (no pointer when it is straight above or below), both tinted.
    void Show(Brasswick::Rendering::NodeRenderer3D* renderer, bool showTile, bool forcePreviewOnConsole, glm::vec3 position,
              glm::vec3 offset, glm::vec3 lookAt, float scale, Brasswick::Engine::Color color);
    void Hide() override;
    // The world HUD's cursor of that index, or null (no world HUD, or one without it).
    static HUDCursor* OfWorld(int index);

    Brasswick::Engine::LineRenderer* GetTile() const { return tile.Get(); }
    Brasswick::Engine::LineRenderer* GetMark() const { return mark.Get(); }

private:
    using LineRef = Brasswick::Engine::ObjectRef<Brasswick::Engine::LineRenderer>;
    Brasswick::Engine::LineRenderer* Line(LineRef& held);

    LineRef tile;
    LineRef mark;
};

} // namespace Cindral::Dungeon::UI
