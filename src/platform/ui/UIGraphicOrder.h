#pragma once

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/UIRect.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Brasswick::Engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class GraphicRaycaster;
class RectTransform;

// The frame's graphics in draw order: the sorting canvases in sort order (layer, order,
// creation), and inside each its graphics in hierarchy order, depth first (nested canvases
// without override sorting inline, those with it as canvases of their own). Refreshed at the
// layout point with each graphic's screen rectangle, clip and canvas-group effect, so drawing
// and ray casts of that frame agree. The order itself is walked again only when the hierarchy
// under a canvas or a sorting value changed (what changes them marks it); screen rectangles
// are recomputed only for what moved.
class UIGraphicOrder {
public:
    struct Entry {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;         // its nearest canvas
        Canvas* sortingCanvas = nullptr;  // the canvas whose slot it draws in
        const Camera* camera = nullptr;   // its canvas's event camera (null: screen space)
        UIRect screenRect;
        bool clipped = false;
        UIRect clip;
        float alpha = 1.0f;
        bool castable = false;            // a target, its canvas has a ray caster, its groups block
    };

    // Walks the canvases from scratch.
    static void Build();
    // Walks again when marked, then brings rectangles, clips and group effects up to date.
    static void Refresh();
    // The hierarchy under a canvas, a graphic's or group's enabling, or a sorting value changed.
    static void MarkDirty() { dirty = true; }
    static const std::vector<Entry>& Entries() { return entries; }
    // Every castable graphic under the point, topmost first.
    static void Raycast(glm::vec2 screen, std::vector<RaycastResult>& out);
    static void Clear();

private:
    // What the walk found, kept between walks; the values above are recomputed from it.
    struct Scope {
        enum class Kind { Start, Group, Mask };
        Kind kind = Kind::Start;
        int parent = -1;
        const CanvasGroup* group = nullptr;            // Group
        const RectTransform* mask = nullptr;           // Mask: the clipping rectangle
        int canvas = -1;                               // Mask: whose camera projects it
        const GameObject* above = nullptr;             // Start: the groups from here up apply
        CanvasGroup::Effect effect;
        bool clipped = false;
        UIRect clip;
    };
    struct Source {
        const RectTransform* rect = nullptr;
        int scope = 0;
        int canvas = 0;
        std::uint64_t version = 0;  // the transform's version when its rectangle was computed
    };
    struct CanvasSlot {
        Canvas* canvas = nullptr;
        const GraphicRaycaster* caster = nullptr;
        const Camera* camera = nullptr;
    };

    static void Walk();
    static void WalkCanvas(Canvas* sorting);
    static void Visit(GameObject* object, Canvas* canvas, Canvas* sorting, int scope, int depth);
    static int SlotOf(Canvas* canvas);
    static int AddScope(const Scope& scope);
    static void UpdateValues(bool all);

    static inline std::vector<Entry> entries;
    static inline std::vector<Source> sources;
    static inline std::vector<Scope> scopes;
    static inline std::vector<CanvasSlot> canvases;
    static inline bool dirty = true;
    static inline std::uint64_t rectChanges = 0;
};

} // namespace Brasswick::Engine
