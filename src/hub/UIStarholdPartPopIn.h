#pragma once

#include "hub/UIStarholdFramedPart.h"
#include "platform/routines/RoutineHandle.h"

namespace Brasswick::Engine {
class RectTransform;
class Routine;
}

namespace Cindral::Hub {

// A hub panel that pops in: its border grows across then down, its background fades in, then
// its content shows (0.75 s in all); a panel coming from a side also slides and turns in from it.
// Disabling it stops the animation; the next display plays it from the start.
// Scene fields: those of a framed part and "direction" ("NONE", "LEFT", "RIGHT").
class UIStarholdPartPopIn : public UIStarholdFramedPart {
public:
    enum DIRECTION { NONE = 0, LEFT = 1, RIGHT = 2 };

    static constexpr float kStepDuration = 0.25f;
    static constexpr float kSlideWait = 0.5f;
    static constexpr float kSlideDuration = 0.5f;
    static constexpr float kSlideOffset = 100.0f;
    static constexpr float kSlideAngle = 30.0f;

    DIRECTION direction = NONE;

    void Display() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnDisable() override;

private:
    Brasswick::Engine::Routine ScaleIn();
    Brasswick::Engine::Routine PopIn();
    void StopAnimation();

    Brasswick::Engine::ObjectRef<Brasswick::Engine::RectTransform> rect;
    Brasswick::Engine::RoutineHandle scaleIn;
    Brasswick::Engine::RoutineHandle popIn;
};

} // namespace Cindral::Hub
