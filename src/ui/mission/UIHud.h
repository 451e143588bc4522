#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Brasswick::Engine {
class Camera;
class GameObject;
class RectTransform;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// A screen element that follows a world object or a fixed world point: placed on its canvas
// where its camera sees the point, and given the point's depth as its draw-order key. Made by
// UIHudContainer::Add; the container re-places its anchors after every frame.
class UIHud : public Brasswick::Engine::Component {
public:
    // Follows the object (and forgets any fixed point); placed at once.
    void SetTarget(Brasswick::Engine::GameObject* transform, Brasswick::Engine::Camera* camera);
    // Follows the fixed world point (and forgets any object); placed at once.
    void SetTarget(glm::vec3 worldPosition, Brasswick::Engine::Camera* camera);
    // The followed object, or null (none, or destroyed).
    Brasswick::Engine::GameObject* GetTarget() const { return target.Get(); }
    const std::optional<glm::vec3>& GetPosition() const { return position; }
    Brasswick::Engine::Camera* GetCamera() const { return linkedCamera.Get(); }

    // The draw-order key: larger is farther, drawn first.
    float GetZIndex() const { return zIndex; }
    bool IsZIndexOverridden() const { return zIndexOverrided; }
    // Ignored once the key is overridden.
    void SetZIndex(float value);
    // Sets the key for good: the followed point's depth no longer changes it.
    void OverrideZIndex(float value);

    // Places the anchor on its canvas: centred canvas coordinates of the followed point, whole
    // pixels; a point level with or behind the camera goes far off the canvas; without an
    // object or point, the canvas's lower-left corner. Without a camera nothing moves, and a
    // placing that fails (the object destroyed, a projection that is not a number) keeps the
    // last position.
    void UpdatePosition();

    // Shows or hides the anchor's object (and so everything under it).
    void Show();
    void Hide();
    bool IsShown() const;

private:
    // The rect transform of the nearest canvas scaler above the anchor, found once.
    Brasswick::Engine::RectTransform* CanvasRect();
    void Place();

    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> target;
    // Whether an object was given, so that its destruction is told from "no object".
    bool followsTarget = false;
    std::optional<glm::vec3> position;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Camera> linkedCamera;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::RectTransform> canvasRectTransform;
    bool canvasMissingReported = false;
    bool zIndexOverrided = false;
    float zIndex = 0.0f;
};

} // namespace Cindral::Dungeon::UI
