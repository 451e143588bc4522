#pragma once

#include "platform/scene/Component.h"
#include "ui/ScreenPass.h"
#include "ui/mission/IUIElement.h"

#include <memory>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Dungeon::UI {

// A full-screen pass drawn over the camera's picture with a fresh copy of a material. Play
// enables the component; the remaining amount runs from the duration down to 0 by the frame's
// time over the duration, so the pass lasts duration x duration seconds of game time (1 s for 1,
// 4 s for 2, 0.25 s for 0.5), its "Fade" going from 1 to 0 and "_GlobalTime" carrying the
// remaining amount. At the end the copy is dropped and the picture goes through unchanged; the
// component then disables itself. With `alwaysActive` (content field) the material is drawn as
// given, its parameters left alone. Under the mission interface it is a registered screen; the
// hub camera plays its glitch on one too.
class UIPostFX : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* kFade = "Fade";
    static constexpr const char* kGlobalTime = "_GlobalTime";

    bool alwaysActive = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // Disables the component and activates its object.
    void Initialize() override;
    void Show() {}
    void Hide() override {}
    // Without a material nothing is drawn.
    void Play(const std::shared_ptr<Brasswick::Engine::Material>& material, float duration);

    // Whether a pass is held and the component runs (on an active object).
    bool IsPlaying() const;
    // The working copy of the running pass, else none.
    const std::shared_ptr<Brasswick::Engine::Material>& Material() const { return material; }
    // The material the last Play was given (the working copy is taken from it), else none.
    std::shared_ptr<Brasswick::Engine::Material> PlayedFrom() const { return playedFrom.lock(); }
    float Duration() const { return duration; }
    float CurrentDuration() const { return currentDuration; }
    // Whether the pass is on screen now.
    bool IsDrawn() const { return pass.IsDrawn(); }

protected:
    void OnEnable() override;
    void Update() override;
    // The picture's processing: after every update, before the frame is drawn.
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DropMaterial();

    std::shared_ptr<Brasswick::Engine::Material> material;
    std::weak_ptr<Brasswick::Engine::Material> playedFrom;
    float duration = 0.0f;
    float currentDuration = 0.0f;
    ScreenPass pass{"UIPostFX"};
};

} // namespace Cindral::Dungeon::UI
