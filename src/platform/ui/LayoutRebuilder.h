#pragma once

namespace Brasswick::Engine {

class RectTransform;

// The layout pass. The UI system rebuilds every canvas once per frame (before event routing
// and again before drawing), top-down: a size fitter resizes its object, the rectangle is
// placed, then its layout group places the children. Headless and windowed run the same code.
class LayoutRebuilder {
public:
    // The largest preferred size of the object's active layout elements along the axis
    // (0 when it has none); never negative or NaN.
    static float PreferredSize(const RectTransform& rect, int axis);
    // Lays out that subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Asks for the subtree to be laid out at the frame's next layout point (every canvas is;
    // this is for code that wants to say so).
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Layout passes run so far (tests read it to see a rebuild happened).
    static int Passes() { return passes; }

private:
    static void Apply(RectTransform& rect, int depth);
    static inline int passes = 0;
};

} // namespace Brasswick::Engine
