#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::UI {

// The enemy props' scan buttons: OnScan is raised with the prop whose button was pressed
// (PressScan).
class InputInterpreterHUDNodeVexilPropsScan : public Brasswick::Input::InputInterpreter {
public:
    Brasswick::Delegates::Event<Entities::NodeVexilProps*> OnScan;

    void PressScan(Entities::NodeVexilProps* prop) { OnScan.Invoke(prop); }

    void CleanEvents() override { OnScan.Clear(); }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

} // namespace Cindral::Dungeon::UI
