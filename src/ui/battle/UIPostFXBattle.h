#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <memory>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Dungeon::UI {

// The battle transition: a full-screen pass drawn through a copy of its material while the
// component is enabled, its "Fade" rising from 0 to 1 over the duration (falling from 1 to 0
// when reversed). The transition step enables it, plays it and disables it again afterwards.
// A registered mission screen, found through UIManager::GetUI.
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
    bool Reverse() const { return reverse; }
    // Whether the pass is on screen now.
    bool IsDrawn() const { return passId >= 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ApplyFade();
    void AddPass();
    void RemovePass();

    std::shared_ptr<Brasswick::Engine::Material> material;
    float duration = 0.0f;
    float elapsed = 0.0f;
    bool reverse = false;
    int passId = -1;
};

} // namespace Cindral::Dungeon::UI
