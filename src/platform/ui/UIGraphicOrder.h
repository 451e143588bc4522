#pragma once

#include "platform/ui/RaycastResult.h"
#include "platform/ui/UIRect.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Brasswick::Engine {

class Canvas;
class Graphic;

// The frame's graphics in draw order: the sorting canvases in sort order (layer, order,
// creation), and inside each its graphics in hierarchy order, depth first (nested canvases
// without override sorting inline, those with it as canvases of their own). Built by the
// layout point with each graphic's screen rectangle, clip and canvas-group effect, so drawing
// and ray casts of that frame agree.
class UIGraphicOrder {
public:
    struct Entry {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;         // its nearest canvas
        Canvas* sortingCanvas = nullptr;  // the canvas whose slot it draws in
        UIRect screenRect;
        bool clipped = false;
        UIRect clip;
        float alpha = 1.0f;
        bool castable = false;            // a target, its canvas has a ray caster, its groups block
    };

    static void Build();
    static const std::vector<Entry>& Entries() { return entries; }
    // Every castable graphic under the point, topmost first.
    static void Raycast(glm::vec2 screen, std::vector<RaycastResult>& out);
    static void Clear() { entries.clear(); }

private:
    static inline std::vector<Entry> entries;
};

} // namespace Brasswick::Engine
