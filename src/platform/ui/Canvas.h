#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

class Camera;
class Lifetime;

// The root of a tree of widgets, or a nested canvas inside one. A root screen-space canvas
// covers the screen (its rectangle is the screen size over the scale factor, its world units
// are screen pixels, origin bottom-left). "Screen with a camera" lays out and draws exactly as
// an overlay; a world-space canvas keeps its authored rectangle and draws through its camera
// (the one set, else the main camera). Canvases draw and take the pointer in sort order:
// sorting layer, then sorting order, then creation; a nested canvas with override sorting
// draws and casts as a canvas of its own, otherwise it belongs to its parent canvas.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode value);
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);
    const std::string& SortingLayerName() const { return sortingLayerName; }
    // An unknown name is logged and reads as "Default".
    void SetSortingLayerName(const std::string& name);
    int SortingLayer() const { return sortingLayer; }
    void SetWorldCamera(Camera* camera);

    // The root canvas's scale factor (the canvas scaler's, else 1).
    float ScaleFactor() const;
    void SetScaleFactor(float value);
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The canvas whose slot in the sort order this one draws in.
    Canvas* SortingCanvas();
    // Null for screen-space canvases; the world camera (or the main one) for world space.
    const Camera* EventCamera() const;
    // Sort key: layer, order, creation. Lower draws first.
    bool DrawsBefore(const Canvas& other) const;

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& All() { return enabled; }

    // Root screen-space canvases: cover a screen of that size.
    void PlaceOnScreen(int screenWidth, int screenHeight);

    void LoadFields(const FieldReader& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Canvas*> enabled;
    static inline std::uint64_t nextSerial = 1;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    std::string sortingLayerName = "Default";
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1.0f;
    std::uint64_t serial = 0;
    Camera* worldCamera = nullptr;
    std::shared_ptr<const Lifetime> worldCameraLife;
};

} // namespace Brasswick::Engine
