/*
 * Gives tests an area trigger whose answers they set through public fields, and an effect that
 * leaves a readable note. Trigger makes a SnareCatch carrying the zone's name; the caller hands it
 * the unit with SetINodeSkillable and then runs it, which writes the note to StandInCalls. The
 * getters read the fields at each call, so a test may change them at any time after construction.
 */
#pragma once

#include "blackbox/StandInCalls.h"
#include "blackbox/Task.h"
#include "entities/AreaTriggerInfo.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeSkillable.h"
#include "grid/GridBorderOutsideOutline.h"
#include "helpers/NodeName.h"
#include "tasks/interactive/ITaskIAreaTrigger.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SnareTests {

using Cindral::Dungeon::Entities::IAreaTrigger;
using Cindral::Dungeon::Entities::INodeSkillable;
using Cindral::Dungeon::Entities::Player;
using Cindral::Dungeon::Grids::GridNode;

// The effect of a snare: notes "<snare> caught <unit>" when it runs.
class SnareCatch : public Cindral::Dungeon::Blackbox::Tasks::Task,
                   public virtual Cindral::Dungeon::Interactive::Tasks::ITaskIAreaTrigger {
public:
    explicit SnareCatch(std::string snare) : snare(std::move(snare)) {}
    void SetINodeSkillable(INodeSkillable* value) override { unit = value; }

    using Task::Execute;
    // Ends without yielding, so the note is written in the routine's first step. The unit must be
    // set before that, as the note names it.
    Brasswick::Engine::Routine Execute() override
    {
        Cindral::Dungeon::Blackbox::StandInCalls::Note(snare + " caught " + Cindral::Config::NodeName::Of(unit));
        co_return;
    }

private:
    std::string snare;
    INodeSkillable* unit = nullptr;
};

// A zone over the cells a test gives it, set off by the sides listed, that runs a SnareCatch:
// it may have nothing to trigger, fire once only, stop a walk, or skip a unit already on it.
// It starts drawn: its info holds an outline until something hides it.
class SnareZone : public IAreaTrigger {
public:
    SnareZone(std::string name, std::vector<GridNode*> cells, std::vector<std::shared_ptr<Player>> sides)
        : name(std::move(name)), cells(std::move(cells)), sides(std::move(sides))
    {
        // Drawn only asks whether the outline pointer is set, so one built from null arguments is
        // enough.
        info.outline = std::make_shared<Cindral::Dungeon::Grids::GridBorderOutsideOutline>(nullptr, nullptr, 0.0f, true, nullptr);
    }

    std::string name;
    std::vector<GridNode*> cells;
    std::vector<std::shared_ptr<Player>> sides;
    // Only stored here: neither this flag nor once or armed holds Trigger back, so it is the
    // caller that has to ask them first.
    bool triggered = false;
    bool once = false;
    bool armed = true;
    bool stops = false;
    bool whenAlreadyOn = true;
    bool banner = false;
    bool byAnyone = true;
    Cindral::Dungeon::Exploration::AWAKE_LEVEL level = Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0;
    // Mutable because GetInfo is const yet hands out a pointer through which the caller can change
    // it; resetting the outline there turns Drawn false.
    mutable Cindral::Dungeon::Interactive::AreaTriggerInfo info;

    bool Drawn() const { return info.outline != nullptr; }

    std::vector<std::shared_ptr<Player>> GetPlayerTriggerables() const override { return sides; }
    bool GetIsTriggered() const override { return triggered; }
    void SetIsTriggered(bool value) override { triggered = value; }
    bool GetIsActive() const override { return true; }
    // Ignored, so the zone stays active whatever the caller sets.
    void SetIsActive(bool) override {}
    bool HasSomethingToTrigger() const override { return armed; }
    bool TriggerOnlyOnce() const override { return once; }
    bool TriggeredWhenAldreadyOnArea() const override { return whenAlreadyOn; }
    Cindral::Dungeon::Exploration::AWAKE_LEVEL GetAwakeLevel() const override { return level; }
    // A new task per call, so units caught one after another don't share the unit field. The name
    // is copied: renaming the zone later leaves tasks already made unchanged.
    std::shared_ptr<Cindral::Dungeon::Interactive::Tasks::ITaskIAreaTrigger> Trigger() override
    {
        return std::make_shared<SnareCatch>(name);
    }
    Brasswick::Engine::GameObject* GetSceneObject() const override { return nullptr; }
    std::vector<glm::vec3> GetCoordinates() const override { return {}; }
    // The zone's own list, not a copy: a change made through it changes the cells.
    std::vector<GridNode*>& GetGridNodes() override { return cells; }
    glm::vec3 GetPosition() const override { return glm::vec3(0.0f); }
    void SetPosition(const glm::vec3&) override {}
    glm::vec3 BasePosition() const override { return glm::vec3(0.0f); }
    Cindral::Dungeon::Interactive::AreaTriggerInfo* GetInfo() const override { return &info; }
    bool IsShown() const override { return true; }
    bool StopMove() const override { return stops; }
    bool ActiveVexilActivityUI() const override { return banner; }
    // The same answer for every unit; the node asked about is not looked at.
    bool CanBeTriggeredBy(Cindral::Dungeon::Entities::INode*) const override { return byAnyone; }
};

} // namespace SnareTests
