#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Cindral::Dungeon::UI {

// On which edges of the screen the pointer stands, for the camera's edge pan: each edge's
// event is raised on every pointer update while the pointer is within `margin` pixels of it
// (screen y grows upwards, so the bottom edge is y = 0).
class InputInterpreterScreenBorder : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<> OnLeft;
    Brasswick::Delegates::Event<> OnRight;
    Brasswick::Delegates::Event<> OnTop;
    Brasswick::Delegates::Event<> OnBottom;

    int margin = 20;
    // The last pointer position, clamped to the screen; shared by every instance.
    static inline glm::vec2 cursorScreenPos{0.0f};

    InputInterpreterScreenBorder* SetMargin(int value);

    void CleanEvents() override;
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void Reset() override { cursorScreenPos = glm::vec2(0.0f); }
    void EnableDependencies() override {}
    void DisableDependencies() override {}

private:
    void CursorScreenPositionX(float x);
    void CursorScreenPositionY(float y);
    void Update();
};

} // namespace Cindral::Dungeon::UI
