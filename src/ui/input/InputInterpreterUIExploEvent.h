#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}
namespace Cindral::Dungeon::Exploration {
class DungeonEventDialogActionInfo;
}

namespace Cindral::Dungeon::UI {

// An open event dialog's choices and leave button. While its context is enabled it listens to the
// input bus and raises the same events as its own: a choice clicked (with the choice shown), the
// event closed (with its node), the mission-end dialog's continue. The three choice keys raise
// OnDialogEventActionIndexTriggered with the choice's position on the page (0 to 2): the dialog
// task maps it to the choice. Its context hears them over the UI too.
class InputInterpreterUIExploEvent : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<Exploration::DungeonEventDialogActionInfo*> OnDialogEventActionTriggered;
    Brasswick::Delegates::Event<int> OnDialogEventActionIndexTriggered;
    Brasswick::Delegates::Event<Entities::INodeDungeonEvent*> OnEventCloseTriggered;
    Brasswick::Delegates::Event<> OnDialogEventEndActionTriggered;

    // A destroyed interpreter leaves the bus, whether or not its context was disabled.
    ~InputInterpreterUIExploEvent() override;
    void CleanEvents() override;
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    // Starts (stops) relaying the bus.
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void RelayDialogEventActionTriggered(Exploration::DungeonEventDialogActionInfo* info);
    void RelayEventCloseTriggered(Entities::INodeDungeonEvent* node);
    void RelayDialogEventEndActionTriggered();
};

} // namespace Cindral::Dungeon::UI
