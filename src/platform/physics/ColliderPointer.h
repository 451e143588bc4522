#pragma once

namespace Brasswick::Engine {

class Collider;
class IPointerSource;
class PhysicsWorld;

// Mouse events on 3D colliders: once per frame (in the physics step) the ray of the main
// camera through the pointer finds the nearest collider on the camera's culling layers (and
// the default ray-cast layers), and IMouseHandler components on it hear of enter, exit, down,
// up and up-as-button. Without a source or a main camera nothing is under the pointer.
class ColliderPointer {
public:
    // An observer pointer; the owner keeps it alive or clears it. Null stops the events.
    void SetSource(IPointerSource* value) { source = value; }
    IPointerSource* Source() const { return source; }
    Collider* Hovered() const { return hovered; }
    Collider* Pressed() const { return pressed; }

    void Update(PhysicsWorld& world);
    // A collider leaving the world is no longer hovered or pressed (and hears nothing more).
    void Forget(const Collider* collider);

private:
    IPointerSource* source = nullptr;
    Collider* hovered = nullptr;
    Collider* pressed = nullptr;
};

} // namespace Brasswick::Engine
