#pragma once

#include "hub/UIStarholdFramedPart.h"
#include "platform/routines/RoutineHandle.h"

namespace Brasswick::Engine {
class Routine;
}

namespace Cindral::Hub {

// A hub panel that pops up: its border grows down, then its background opens across while its
// content shows. Disabling it stops the animation; the next display plays it from the start.
// Scene fields: those of a framed part and "direction" ("NONE", "LEFT", "RIGHT"; kept for the
// layout, the animation does not read it).
class UIStarholdPartPopUp : public UIStarholdFramedPart {
public:
    enum DIRECTION { NONE = 0, LEFT = 1, RIGHT = 2 };

    static constexpr float kStepDuration = 0.25f;

    DIRECTION direction = NONE;

    void Display() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnDisable() override;

private:
    Brasswick::Engine::Routine ScaleIn();
    void StopAnimation();

    Brasswick::Engine::RoutineHandle scaleIn;
};

} // namespace Cindral::Hub
