#pragma once

#include "framework/UI/Buttons/UiButtonControl.h"
#include "ui/input/ControllerManager.h"

namespace Brasswick::Engine {
class FieldReader;
class InputMapping;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// Base of the controls that read the pad while their button is focused. The input player is
// fetched every frame; without one (no pad, or the input map not loaded) nothing acts, so the
// subclasses only look at input that exists.
class UiButtonGamepadControl : public Brasswick::UI::UiButtonControl {
public:
    using MAPPING = ControllerManager::CONTROLLER_MAPPING;
    using ACTION = ControllerManager::ACTION;

    const Brasswick::Engine::InputMapping* player = nullptr;

    // Content helpers shared by the controls: a mapping (0..20, but no 10) and an action (0..2),
    // anything else a load error naming the field.
    static MAPPING ReadMapping(const Brasswick::Engine::FieldReader& fields, const char* name, MAPPING fallback);
    static ACTION ReadAction(const Brasswick::Engine::FieldReader& fields, const char* name, ACTION fallback);

protected:
    void UpdateControl() override;
    virtual void UpdateGamepad() = 0;

    // The pad's button of the mapping (when not 0), else of the action (when not NONE), went
    // down this frame. Both 0: never, though 0 is also the left stick's axis.
    bool MappingOrActionDown(MAPPING mapping, ACTION action) const;
};

} // namespace Cindral::Dungeon::UI
