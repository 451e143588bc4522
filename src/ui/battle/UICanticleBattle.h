#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "ui/mission/IUIElement.h"

#include <functional>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
} // namespace Brasswick::Engine
namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::UI {

// One canticle in force in the column on the left: its icon slides in, a hover lights it and
// hands it to the column for the preview of its card.
// Content fields (child paths; a path naming nothing fails the load, an unset part is skipped):
// "container" (the rect that slides in), "imgHover" (the hover light), "icon" (image).
class UICanticleBattle : public Brasswick::Engine::Component,
                         public IUIElement,
                         public Brasswick::Engine::IPointerEnterHandler,
                         public Brasswick::Engine::IPointerExitHandler {
public:
    static constexpr const char* kSoundInsert = "event:/UI/M_UI_Cantiques_Avant_Fight_insert_sur_la_gauche";
    static constexpr const char* kSoundRollover = "event:/UI/M_UI_Rollover_Cantiques";
    static constexpr float kSlideFromX = -140.0f;
    static constexpr float kSlideToX = -70.0f;
    static constexpr float kSlideSeconds = 0.5f;

    UICanticleBattle();
    ~UICanticleBattle() override;

    // Set by the column; cleared before the entry goes.
    std::function<void(UICanticleBattle*)> onPointerEnter;
    std::function<void()> onPointerExit;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override { Hide(); }
    void Hide() override;
    void Show(std::shared_ptr<Hub::Canticle> canticle);

    const std::shared_ptr<Hub::Canticle>& GetCanticle() const { return canticle; }
    Brasswick::Engine::GameObject* Container() const;
    Brasswick::Engine::GameObject* HoverLight() const;
    Brasswick::Engine::Image* Icon() const;

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

private:
    std::string container;
    std::string imgHover;
    std::string icon;
    std::shared_ptr<Hub::Canticle> canticle;
};

} // namespace Cindral::Dungeon::UI
