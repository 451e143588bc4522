#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Cindral::Dungeon::UI {

// A press-and-move of the pointer (the left button, or a finger) turned into a camera drag:
// its start once the pointer is the drag threshold away from the press point
// (GameConfig::GetTouchDragThreshold), every step while it lasts, and the release. Its first
// step reports one position twice; a held pointer that does not move reports nothing. The
// release is reported on every press's end, a plain click's too.
//
// The drag is one for the whole game (static): every instance sees the same press. The
// provider raises the buttons before the pointer's axes, so a step works with the position of
// the frame before, and the press reads the device's position itself.
class InputInterpreterCameraDragAndDrop : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<> OnDragStarted;
    // The current position, then the previous one; screen pixels.
    Brasswick::Delegates::Event<glm::vec2, glm::vec2> OnDragging;
    Brasswick::Delegates::Event<> OnDragEnded;

    static inline glm::vec2 cursorScreenPos{0.0f};
    // A press has happened and not ended.
    static inline bool isEnabled = false;
    // OnDragStarted was raised for this press.
    static inline bool isStarted = false;
    // The threshold was passed for this press: it is not tested again.
    static inline bool isDragging = false;
    // Where the drag is measured from (height 0).
    static inline std::optional<glm::vec3> startScreenPosition;
    // The pointer at the last step.
    static inline std::optional<glm::vec2> lastCursorScreenPosition;

    void CleanEvents() override;
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    // Back to idle, the pointer at (0, 0).
    void Reset() override;
    void EnableDependencies() override {}
    void DisableDependencies() override {}

private:
    void EnableDrag();
    void Drag();
    void EndDrag();
};

} // namespace Cindral::Dungeon::UI
