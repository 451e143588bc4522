#pragma once

#include "hub/UIStarholdPart.h"
#include "platform/routines/RoutineHandle.h"

namespace Brasswick::Engine {
class Image;
class Routine;
}

namespace Cindral::Hub {

// A hub panel that pops up: its border grows down, then its background opens across while its
// content shows. Disabling it stops the animation; the next display plays it from the start.
// Scene fields: those of UIStarholdPart, "direction" ("NONE", "LEFT", "RIGHT"; kept for the
// layout, the animation does not read it), "imgBG" and "imgBorder" (image paths below the panel).
class UIStarholdPartPopUp : public UIStarholdPart {
public:
    enum DIRECTION { NONE = 0, LEFT = 1, RIGHT = 2 };

    static constexpr float kStepDuration = 0.25f;

    DIRECTION direction = NONE;

    void Display() override;
    void Hide() override;

    Brasswick::Engine::Image* Background() const { return imgBG.Get(); }
    Brasswick::Engine::Image* Border() const { return imgBorder.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Brasswick::Engine::Routine ScaleIn();
    void StopAnimation();

    std::string bgPath;
    std::string borderPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> imgBG;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Image> imgBorder;
    Brasswick::Engine::RoutineHandle scaleIn;
};

} // namespace Cindral::Hub
