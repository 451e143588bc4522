#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CallbackList.h"

#include <string>

namespace Brasswick::Engine {
class PostProcessVolume;
}

namespace Cindral::Hub {

// The hub's data-net view, held by the player: two fingers down under touch, the left
// shoulder 2 under a gamepad, the data-net key otherwise. Entering blends the global shader
// value kBlendName and the volume's weight to 1 in 0.5 s, leaving back to 0; each blend runs
// under its fixed tween id, so a new one replaces the running one. Nothing while the save
// window shows (typing a save name). What the blend looks like is StarholdLumivellScreen's; the
// blend goes back to 0 when the view is destroyed, so the next hub starts out of it.
// Scene fields: "lumivellPostProcessVolume" (scene path of an object with a PostProcessVolume),
// "halcorinGamepadButton" and "tollemarGamepadButton" (the mission screen's two focus buttons:
// scene paths of the view's own scene or, when not there, of the hub's interface scene, which
// holds the mission screen), "onLumivellEnter" and "onLumivellExit" (authored calls).
class StarholdLumivell : public Brasswick::Engine::Component {
public:
    static constexpr const char* kBlendName = "LumivellBlend";
    static constexpr const char* kEnterSound = "event:/UI/M_UI_EnterLumivell";
    static constexpr float kBlendDuration = 0.5f;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::PostProcessVolume> lumivellPostProcessVolume;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> halcorinGamepadButton;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> tollemarGamepadButton;
    Brasswick::Engine::CallbackList<> onLumivellEnter;
    Brasswick::Engine::CallbackList<> onLumivellExit;

    StarholdLumivell();

    void EnterLumivell();
    void ExitLumivell();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Blend(float end);
    void FindGamepadButtons();

    int touchesBefore = 0;
    bool buttonsReported = false;
    std::string volumePath;
    std::string halcorinPath;
    std::string tollemarPath;
};

} // namespace Cindral::Hub
