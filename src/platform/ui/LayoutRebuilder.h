#pragma once

#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Brasswick::Engine {

class RectTransform;

// The layout pass, top-down: a size fitter resizes its object, the rectangle is placed, then
// its layout group places the children. What changes a layout marks its rectangle; the UI
// system's layout point (once a frame before event routing, and again before drawing for
// what the frame's updates changed) lays out the marked subtrees of enabled root canvases,
// and nothing else. Headless and windowed run the same code.
class LayoutRebuilder {
public:
    // The largest preferred size of the object's active layout elements along the axis
    // (0 when it has none); never negative or NaN.
    static float PreferredSize(const RectTransform& rect, int axis);
    // Lays out that subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Asks for the rectangle's subtree to be laid out at the next layout point; when its
    // parent has a layout group (which reads its size, place and activation), the parent's.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Asks for every canvas to be laid out whole (what preferred sizes read has changed, such
    // as the fonts).
    static void MarkAllForRebuild() { allMarked = true; }
    // Lays out the marked subtrees that an enabled root canvas reaches, outermost first.
    static void RebuildMarked();
    // Something is marked and not yet laid out.
    static bool HasMarked() { return allMarked || !marked.empty(); }
    // Layout passes run so far, one per subtree laid out (tests read it to see a rebuild happened).
    static int Passes() { return passes; }

private:
    static void Apply(RectTransform& rect, int depth);
    static inline int passes = 0;
    static inline bool allMarked = false;
    static inline std::vector<ObjectRef<RectTransform>> marked;
    // The storage of the last laid-out mark list, kept for the next one.
    static inline std::vector<ObjectRef<RectTransform>> spareMarked;
};

} // namespace Brasswick::Engine
