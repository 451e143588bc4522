#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
}
namespace Cindral::Dungeon::UI {
class UiButtonGamepadScrollbar;
}

namespace Cindral::Hub {

class Canticle;

// A canticle line of the research screen: its name and level, its effect once owned, its
// unlock goal with a progress bar until then, or its secret look while a secret one is not
// owned. Hovering it plays a roll-over and asks the list to preview the canticle (not a secret
// one). Scene fields: "canticle", child paths "canticleName", "canticleGoal", "effect",
// "taskGameObject", "imgIcon", "imgCanticleGoalProgress" (its x scale is the progress),
// "scrollbarCanticle" (the gamepad scroll-bar adapter; empty: none).
class UIStarholdShopCanticleItem : public Brasswick::Engine::Component,
                                   public Brasswick::Engine::IPointerEnterHandler,
                                   public Brasswick::Engine::IPointerExitHandler {
public:
    static constexpr const char* kRolloverEvent = "event:/UI/M_UI_Rollover_Cantiques";
    static constexpr const char* kTermUnknown = "Canticle/CanticleUnknown";
    static constexpr const char* kTermLevel = "Canticle/CanticleLevel";
    static constexpr const char* kTermProgression = "Canticle/CanticleProgression";
    // The icon of a canticle not owned: white at a quarter, alpha too.
    static constexpr float kNotOwnedShade = 0.25f;

    std::shared_ptr<Canticle> canticle;
    std::string canticleName;
    std::string canticleGoal;
    std::string effect;
    std::string taskGameObject;
    std::string imgIcon;
    std::string imgCanticleGoalProgress;
    std::string scrollbarCanticle;
    Brasswick::Delegates::Event<std::shared_ptr<Canticle>> onRollover;
    Brasswick::Delegates::Event<> onRollout;
    bool isSecret = false;

    void Initialize();

    Brasswick::Engine::Label* CanticleName() const;
    Brasswick::Engine::Label* CanticleGoal() const;
    Brasswick::Engine::Label* Effect() const;
    Brasswick::Engine::GameObject* TaskGameObject() const;
    Brasswick::Engine::Image* ImgIcon() const;
    Brasswick::Engine::Image* ImgCanticleGoalProgress() const;
    Dungeon::UI::UiButtonGamepadScrollbar* ScrollbarCanticle() const;

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void ShowSecret();
    void SetProgress(float value) const;
};

} // namespace Cindral::Hub
