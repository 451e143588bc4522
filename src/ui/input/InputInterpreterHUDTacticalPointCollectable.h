#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeHacker;
class INodeTacticalPointCollectable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::UI {

// The cognition marks over collectable points: the bus's click, enter and exit of a mark are
// raised again with the collector, the holder and the number of points while the context is
// enabled.
class InputInterpreterHUDTacticalPointCollectable : public Brasswick::Input::InputInterpreter {
public:
    using Event = Brasswick::Delegates::Event<Entities::INodeHacker*, Entities::INodeTacticalPointCollectable*, int>;

    Event OnTacticalPointCollectClick;
    Event OnTacticalPointCollectPointerEnter;
    Event OnTacticalPointCollectPointerExit;

    // A destroyed interpreter leaves the bus, whether or not its context was disabled.
    ~InputInterpreterHUDTacticalPointCollectable() override;

    void CleanEvents() override
    {
        OnTacticalPointCollectClick.Clear();
        OnTacticalPointCollectPointerEnter.Clear();
        OnTacticalPointCollectPointerExit.Clear();
    }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override;
    void DisableDependencies() override;

private:
    void RelayClick(Entities::INodeHacker* hacker, Entities::INodeTacticalPointCollectable* holder, int points)
    {
        OnTacticalPointCollectClick.Invoke(hacker, holder, points);
    }
    void RelayEnter(Entities::INodeHacker* hacker, Entities::INodeTacticalPointCollectable* holder, int points)
    {
        OnTacticalPointCollectPointerEnter.Invoke(hacker, holder, points);
    }
    void RelayExit(Entities::INodeHacker* hacker, Entities::INodeTacticalPointCollectable* holder, int points)
    {
        OnTacticalPointCollectPointerExit.Invoke(hacker, holder, points);
    }
};

} // namespace Cindral::Dungeon::UI
