#pragma once

#include "entities/AreaTriggerDataMb.h"
#include "framework/Triggers/ISetupable.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {
class ITaskIAreaTriggerTask;
}

namespace Cindral::Dungeon::Entities {

// The placement component of a trigger-all zone.
//
// Scene fields, beside the shared ones: "nodeInteractivesToTrigger" (paths of objects below this
// one), "task" (class name of the content task the zone runs instead of firing them),
// "deactiveVexilActivityUi" (bool).
class AreaTriggerAllDataMb : public AreaTriggerDataMb, public Brasswick::Triggers::ISetupable {
public:
    std::vector<Brasswick::Engine::GameObject*> nodeInteractivesToTrigger;
    std::shared_ptr<Interactive::Tasks::ITaskIAreaTriggerTask> task;
    bool deactiveVexilActivityUi = false;

    // An unknown task class is a load error naming the field.
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // The first active trigger-all zone on this object or below it is set up from this
    // component (the named objects resolved then); nothing without one.
    void Setup() override;
    Brasswick::Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }

private:
    std::vector<std::string> interactivePaths;
};

} // namespace Cindral::Dungeon::Entities
