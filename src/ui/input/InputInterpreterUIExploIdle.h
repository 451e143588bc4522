#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"
#include "ui/input/ControllerManager.h"

#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
class INodePlayable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::UI {

class InputInterpreterGamepad;

// The exploration map's input while the squad rests: the gamepad's room choice (the first
// top-row button, read from its context's gamepad interpreter, moves to the highlighted room;
// the shoulders step the highlight) and the dungeon events the map's widgets put on the input
// bus (an event's trigger, its entry in the events preview, a room selection). It also drives
// two screens itself: a portrait click shows that unit on the skill bar, and a skill button's
// hover shows the skill's full tooltip until the pointer leaves it.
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
    // Listens to the bus and to the context's gamepad interpreter (a context without one is an
    // error of the context's set-up: the lookup throws).
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void LeaveBus();
    void RelayEventTriggered(Entities::INodeDungeonEvent* event);
    void ShowUnitSkills(Entities::INodePlayable* unit);
    void ShowSkillTooltip(Data::ISkill* skill);
    void HideSkillTooltip(Data::ISkill* skill);
    void OnGamepadDown(ControllerManager::CONTROLLER_MAPPING mapping);

    // The gamepad interpreter listened to while enabled; it lives as long as this one (same
    // context).
    InputInterpreterGamepad* gamepad = nullptr;
};

} // namespace Cindral::Dungeon::UI
