#pragma once

#include "ui/buttons/UiButtonGamepadSimulatePointer.h"

namespace Cindral::Dungeon::UI {

// The simulated pointer on a child found by place: unless set, `simulateObject` becomes the
// child of `ReferenceTransform` at `ObjectIndex` at the first event that finds one, and stays
// that object however the children are reordered later. No such child: nothing this event.
// Fields: "ReferenceTransform" (path, required), "ObjectIndex" (0 or more), and those of the
// simulated pointer.
class UiButtonGamepadSimulatePointerRelative : public UiButtonGamepadSimulatePointer {
public:
    Brasswick::UI::UiButtonReference<Brasswick::Engine::GameObject> ReferenceTransform;
    int ObjectIndex = 0;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    Brasswick::Engine::GameObject* Target() override;
};

} // namespace Cindral::Dungeon::UI
