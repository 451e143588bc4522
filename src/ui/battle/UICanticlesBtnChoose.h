#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Routine;
} // namespace Brasswick::Engine
namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::UI {

class UICanticleCard;

// One card of the canticle choice: it pops in, grows under the pointer, and a click raises the
// bus's OnCanticleChooseTriggered with itself and its canticle. Chosen (Trigger), it grows,
// waits, and flies off to the left while the others vanish.
// Content fields (child paths below the button; a path naming nothing fails the load):
// "canticleCard" (the UICanticleCard drawn; unset: the button's own), "particles" (the glow),
// "gamepadButtonToSelect" (the object the gamepad focuses; unset: the button).
class UICanticlesBtnChoose : public Brasswick::Engine::Component,
                             public Brasswick::Engine::IPointerEnterHandler,
                             public Brasswick::Engine::IPointerExitHandler,
                             public Brasswick::Engine::IPointerDownHandler,
                             public Brasswick::Engine::IPointerClickHandler {
public:
    static constexpr const char* kSoundRollover = "event:/UI/M_UI_Rollover_Cantiques";
    static constexpr const char* kSoundValidate = "event:/UI/M_UI_validation_Choix_Cantiques_Avant_Fight";
    static constexpr const char* kSoundMoveLeft = "event:/UI/M_UI_Cantiques_Avant_Fight_Move_vers_la_gauche";
    static constexpr float kRestScale = 0.9f;
    static constexpr float kPopDrop = 50.0f;
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kHoverSeconds = 0.1f;
    static constexpr float kChosenGrowSeconds = 0.2f;
    static constexpr float kChosenHoldSeconds = 0.8f;
    static constexpr float kLeaveScale = 0.2f;
    static constexpr float kLeaveScaleSeconds = 0.25f;
    static constexpr float kLeaveMoveSeconds = 0.5f;
    static constexpr float kLeaveX = -1000.0f;
    static constexpr float kLeaveY = -180.0f;

    // Whether the cards take hover and clicks: shut from a card's initialisation until its
    // pop-in ends, and from a choice on. Shared by every card, across scenes.
    static inline bool CanClick = false;

    UICanticlesBtnChoose();
    ~UICanticlesBtnChoose() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize(std::shared_ptr<Hub::Canticle> canticle, int index);
    void Pop();
    void Show();
    void Hide();
    // Plays the choice: the others hidden, the grow, the wait and the flight to the left.
    void Trigger();

    const std::shared_ptr<Hub::Canticle>& GetCanticle() const { return canticle; }
    int GetIndex() const { return index; }
    UICanticleCard* Card() const;
    Brasswick::Engine::GameObject* Particles() const;
    Brasswick::Engine::GameObject* GamepadTarget() const;

    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerDown(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData& eventData) override;

private:
    Brasswick::Engine::Routine Select();
    void SetParticles(bool shown) const;

    std::string canticleCard;
    std::string particles;
    std::string gamepadButtonToSelect;
    std::shared_ptr<Hub::Canticle> canticle;
    int index = 0;
};

} // namespace Cindral::Dungeon::UI
