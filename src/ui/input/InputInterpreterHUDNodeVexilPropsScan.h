#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::UI {

// The enemy props' scan marks: a press on the bus's OnScan is raised again as OnScan with the
// same prop while the context is enabled (PressScan raises it directly).
class InputInterpreterHUDNodeVexilPropsScan : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<Entities::NodeVexilProps*> OnScan;

    void PressScan(Entities::NodeVexilProps* prop) { OnScan.Invoke(prop); }

    // A destroyed interpreter leaves the bus, whether or not its context was disabled.
    ~InputInterpreterHUDNodeVexilPropsScan() override;

    void CleanEvents() override { OnScan.Clear(); }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override;
    void DisableDependencies() override;
};

} // namespace Cindral::Dungeon::UI
