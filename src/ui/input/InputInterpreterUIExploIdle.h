#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::UI {

// The exploration map's input while the squad rests: the gamepad's room choice (first top-row
// button moves to the highlighted room, the shoulders step the highlight) and the dungeon
// events the map's widgets put on the input bus (an event's trigger, its entry in the events
// preview, a room selection).
class InputInterpreterUIExploIdle : public Brasswick::Input::InputInterpreter {
public:
    ~InputInterpreterUIExploIdle() override;

    Brasswick::Delegates::Event<> OnRoomMove;
    Brasswick::Delegates::Event<> OnNext;
    Brasswick::Delegates::Event<> OnPrev;
    Brasswick::Delegates::Event<Entities::INodeDungeonEvent*> OnEventTriggered;

    void CleanEvents() override;
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void RelayEventTriggered(Entities::INodeDungeonEvent* event);
};

} // namespace Cindral::Dungeon::UI
