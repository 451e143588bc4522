#pragma once

#include "framework/Delegates/Event.h"
#include "platform/physics/IMouseHandler.h"
#include "platform/scene/Component.h"

namespace Cindral::Hub {

// The canticles' 3D button beside the mission hologram, wired by the scene.
// Its click (the mouse released over it after a press on it) raises OnBtnCanticleClick, shared by every
// instance, when it has listeners; nothing while the hub is locked.
class HUDStarholdMissionButtonCanticles : public Brasswick::Engine::Component, public Brasswick::Engine::IMouseHandler {
public:
    static inline Brasswick::Delegates::Event<> OnBtnCanticleClick;

    static void Subscribe(Brasswick::Delegates::Delegate<> callback) { OnBtnCanticleClick.Add(std::move(callback)); }
    static void Unsubscribe(const Brasswick::Delegates::Delegate<>& callback) { OnBtnCanticleClick.Remove(callback); }

    void OnMouseUpAsButton() override;
};

} // namespace Cindral::Hub
