#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

#include <glm/vec2.hpp>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Hub {

// The invisible drag area of the customization screen: dragging across it turns the commander's
// stand (one full turn per `dragSpeedX` pixels), with the turntable sounds, and releasing springs
// it back the short way. The stand is the customization sector's commander slot, taken at start.
class UIStarholdCustomizationDragHandler : public Brasswick::Engine::Component,
                                           public Brasswick::Engine::IBeginDragHandler,
                                           public Brasswick::Engine::IDragHandler,
                                           public Brasswick::Engine::IEndDragHandler {
public:
    static constexpr const char* kGrabEvent = "event:/TOUR_de_Customisation/M_TOURdeCUSTO_Decrochage";
    static constexpr const char* kTurnLayer1 = "event:/TOUR_de_Customisation/M_TOURdeCUSTO_Turn_layer1";
    static constexpr const char* kTurnLayer2 = "event:/TOUR_de_Customisation/M_TOURdeCUSTO_Turn_layer2";
    static constexpr const char* kReturnFar = "event:/TOUR_de_Customisation/M_TOURdeCUSTO_Retablissement_100_a_26_pourCent";
    static constexpr const char* kReturnNear = "event:/TOUR_de_Customisation/M_TOURdeCUSTO_Retablissement_25_a_1_pourCent";
    static constexpr float kReturnDuration = 0.25f;
    // Pointer moves per frame, in pixels: below the first the turning sounds count as stopped,
    // above the second a drag starts them again.
    static constexpr float kSoundStopDelta = 5.0f;
    static constexpr float kSoundRestartDelta = 25.0f;

    float dragSpeedX = 600.0f;
    float startPosX = 0.0f;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> rotatorHandler;
    bool soundActive = false;
    glm::vec2 mouseLastPosition{0.0f};
    float mouseDeltaX = 0.0f;

    void OnBeginDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnDrag(Brasswick::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Brasswick::Engine::PointerEventData& eventData) override;
    // Both turn layers, unless they are playing already.
    void TurnSound();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;
};

} // namespace Cindral::Hub
