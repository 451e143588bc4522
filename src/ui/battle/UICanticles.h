#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "ui/mission/IUIElement.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Image;
} // namespace Brasswick::Engine
namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::UI {

class UICanticleCard;
class UICanticlesBtnChoose;

// The canticle choice window: one card per canticle offered, left to right in list order,
// centred in the window; the cards pop in over a background that fades up, and the close
// button raises the bus's close.
// Content fields: "btnPrefab" (the card's template, holding a UICanticlesBtnChoose),
// "canticleContainer" (child path of the object the cards are made in), "cardWidth" and
// "cardSpacing" (pixels), "btnClose" (child path of the UICanticlesBtnToggleVisibility) and "bg"
// (child path of the background image). A path naming nothing fails the load; an unset part is
// skipped.
class UICanticles : public Brasswick::Engine::Component, public IUIElement {
public:
    UICanticles();
    ~UICanticles() override;

    // The canticles to offer; set just before Show.
    std::vector<std::shared_ptr<Hub::Canticle>> canticles;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    static constexpr const char* kSoundShow = "event:/UI/M_UI_apparition_Menu_Cantiques";
    static constexpr float kBackgroundAlpha = 0.7f;
    static constexpr float kBackgroundSeconds = 0.5f;

    void Initialize() override;
    // Remakes the cards for `canticles` (missing ones left out) and shows the window.
    void Show();
    void Hide() override;
    void Leave(bool instant);
    // The close button and every card but the chosen one go.
    void HideOtherCanticles(UICanticlesBtnChoose* chosen);

    bool IsShown() const;
    std::vector<UICanticlesBtnChoose*> Buttons() const;
    // The drawn card of each button, in order.
    std::vector<UICanticleCard*> Cards() const;
    Brasswick::Engine::GameObject* CloseButton() const;
    Brasswick::Engine::Image* Background() const;

private:
    std::string btnPrefab;
    std::string canticleContainer;
    float cardWidth = 220.0f;
    float cardSpacing = 16.0f;
    std::string btnClose;
    std::string bg;
    std::vector<Brasswick::Engine::ObjectRef<UICanticlesBtnChoose>> cards;
};

} // namespace Cindral::Dungeon::UI
