#pragma once

#include "framework/Delegates/Event.h"
#include "platform/physics/IMouseHandler.h"
#include "platform/scene/Component.h"

namespace Cindral::Hub {

// The tasks' 3D button beside the mission hologram, wired by the scene. Its click (the mouse
// released over it after a press on it) raises OnBtnTaskClick, shared by every instance, and
// then flips `displayed`, only when the event has listeners; nothing while the hub is locked.
// Every enable clears `displayed`.
class HUDStarholdMissionButtonTasks : public Brasswick::Engine::Component, public Brasswick::Engine::IMouseHandler {
public:
    static inline Brasswick::Delegates::Event<> OnBtnTaskClick;
    static inline bool displayed = false;

    static void Subscribe(Brasswick::Delegates::Delegate<> callback) { OnBtnTaskClick.Add(std::move(callback)); }
    static void Unsubscribe(const Brasswick::Delegates::Delegate<>& callback) { OnBtnTaskClick.Remove(callback); }

    void OnMouseUpAsButton() override;

protected:
    void OnEnable() override { displayed = false; }
};

} // namespace Cindral::Hub
