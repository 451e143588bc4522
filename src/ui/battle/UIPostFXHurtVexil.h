#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <memory>

namespace Brasswick::Engine {
class Material;
}

namespace Cindral::Dungeon::UI {

// The enemy side's hurt flash: Play enables the component and draws a copy of the material over
// the whole screen, its "_Slider" rising to 1 at half the duration and back to 0; once the
// duration has passed the component disables itself and the pass ends. A registered mission
// screen, found through UIManager::GetUI.
class UIPostFXHurtVexil : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* kSlider = "_Slider";

    // Disables the component and activates its object.
    void Initialize() override;
    void Show() {}
    void Hide() override {}
    void Play(const std::shared_ptr<Brasswick::Engine::Material>& material, float duration);

    // The working copy, else none.
    const std::shared_ptr<Brasswick::Engine::Material>& Material() const { return material; }
    float Duration() const { return duration; }
    float Elapsed() const { return elapsed; }

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void RemovePass();

    std::shared_ptr<Brasswick::Engine::Material> material;
    float duration = 0.0f;
    float elapsed = 0.0f;
    int passId = -1;
};

} // namespace Cindral::Dungeon::UI
