#pragma once

namespace Brasswick::Engine {
class Camera;
class GameObject;
class Canvas;
}

namespace Cindral::Dungeon::UI {

// Moves a dragged object to where the pointer meets its own plane, seen through `camera`
// (null for overlay canvases); left where it is when the pointer misses the plane.
void FollowPointer(Brasswick::Engine::GameObject& object, const Brasswick::Engine::Camera* camera);
// The camera the object's canvas takes the pointer through (null for overlay canvases or none).
const Brasswick::Engine::Camera* PressCamera(const Brasswick::Engine::GameObject& object);
// The nearest canvas above or on the object (null outside any).
Brasswick::Engine::Canvas* NearestCanvas(const Brasswick::Engine::GameObject& object);

} // namespace Cindral::Dungeon::UI
