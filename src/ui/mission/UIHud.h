#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class Camera;
class GameObject;
}

namespace Cindral::Dungeon::UI {

// A screen-space HUD anchored to a scene node: each frame it sits where its camera sees the
// target. Made by UIManager::AddHud inside a HUD container.
class UIHud : public Brasswick::Engine::Component {
public:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> target;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Camera> camera;

    // Shows or hides the anchor's object (and so everything under it).
    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void LateUpdate() override;
};

} // namespace Cindral::Dungeon::UI
