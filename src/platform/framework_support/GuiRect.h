#pragma once

namespace Brasswick::Engine {

// A screen box for immediate-mode drawing: x right, y down, in pixels.
struct GuiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    static GuiRect MinMax(float xMin, float yMin, float xMax, float yMax)
    {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    friend bool operator==(const GuiRect&, const GuiRect&) = default;
};

} // namespace Brasswick::Engine
