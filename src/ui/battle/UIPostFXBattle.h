#pragma once

#include "platform/scene/Component.h"
#include "ui/ScreenPass.h"
#include "ui/mission/IUIElement.h"

#include <memory>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Dungeon::UI {

// The battle transition: a full-screen pass drawn through a fresh copy of its material while the
// component is enabled. The remaining amount runs down from the duration by the frame's time over
// the duration; "Fade" is the duration minus that amount, so it rises from 0 by 1 every duration
// seconds (0.5 after 1 s of a 2 s transition, 1 after 2 s), or is 1 minus that when reversed.
// Once the amount is spent the copy is dropped and the picture goes through unchanged. The
// transition step enables it, plays it and disables it again afterwards. A registered mission
// screen, found through UIManager::GetUI.
class UIPostFXBattle : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* kFade = "Fade";

    // Activates its object.
    void Initialize() override;
    void Show() {}
    void Hide() override {}
    // Without a material nothing is drawn.
    void Play(const std::shared_ptr<Brasswick::Engine::Material>& material, float duration, bool reverse);

    // The working copy while the pass runs, else none.
    const std::shared_ptr<Brasswick::Engine::Material>& Material() const { return material; }
    float Duration() const { return duration; }
    float CurrentDuration() const { return currentDuration; }
    bool Reverse() const { return reverse; }
    // Whether the pass is on screen now.
    bool IsDrawn() const { return pass.IsDrawn(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    // The picture's processing: after every update, before the frame is drawn.
    void LateUpdate() override;

private:
    void ApplyFade();

    std::shared_ptr<Brasswick::Engine::Material> material;
    float duration = 0.0f;
    float currentDuration = 0.0f;
    bool reverse = false;
    ScreenPass pass{"UIPostFXBattle"};
};

} // namespace Cindral::Dungeon::UI
