#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/battle/ITaskTriggerableAuthored.h"

#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Renderer;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Battle::Tasks {

// The final tomb before its opening cutscene: the part of the room of every lord who is not in
// the battle goes dark (its door's emission off, its listed objects hidden), and with Ashbarad
// gone its pillars are switched off at 0 health, without dying. With no lord at all the opening
// cutscene is dropped.
//
// Fields: "doorSethnar", "doorMorkhal", "doorAshbarad", "doorQuthran" (paths of renderers) and
// "sethnarObjectsToHide", "morkhalObjectsToHide", "ashbaradObjectsToHide", "quthranObjectsToHide"
// (lists of object paths), all below the room; Tirzhel has no part of its own.
class TaskVelkhorBeforeTimeline : public Blackbox::Tasks::Task,
                                  public Blackbox::Tasks::ITaskInstant,
                                  public virtual ITaskTriggerableAuthored {
public:
    static constexpr const char* EMISSION_INTENSITY = "_EmissionIntensity";

    using Objects = std::optional<std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>>>;
    using Door = Brasswick::Engine::ObjectRef<Brasswick::Engine::Renderer>;

    Door doorSethnar;
    Objects sethnarObjectsToHide;
    Door doorMorkhal;
    Objects morkhalObjectsToHide;
    Door doorAshbarad;
    Objects ashbaradObjectsToHide;
    Door doorQuthran;
    Objects quthranObjectsToHide;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner) const override;
    void ResolvePaths(const Brasswick::Engine::GameObject& owner) override;

private:
    struct LordPaths {
        std::string door;
        std::optional<std::vector<std::string>> hide;
    };
    LordPaths sethnarPaths, morkhalPaths, ashbaradPaths, quthranPaths;
};

} // namespace Cindral::Dungeon::Battle::Tasks
