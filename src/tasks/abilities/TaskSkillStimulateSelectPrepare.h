#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/abilities/StimulateGains.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <vector>

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of stimulating one chosen commander of the side: the candidates marked, the first
// pre-chosen with the camera on it and its gains shown; a click on a candidate moves the choice
// and offers the validate button, a click on anything else is refused; validation stimulates
// the chosen one.
class TaskSkillStimulateSelectPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                        public Blackbox::Tasks::ITaskInitializable {
public:
    TaskSkillStimulateSelectPrepare() = default;
    TaskSkillStimulateSelectPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }
    ~TaskSkillStimulateSelectPrepare() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void DoCancel() override;
    void ShowUi();
    void HideUi();

    void OnHovered(Entities::INodeControllable* node);
    void OnSelected(Entities::INodeControllable* node);
    // With nothing chosen (after a cancel) it is refused and starts nothing.
    void Validate();

    Entities::INodeControllable* GetLastNodeHovered() const { return lastNodeHovered; }
    const std::vector<Entities::INodeControllable*>& GetTargets() const { return targets; }
    const StimulateGains& GetGains() const { return gains; }

private:
    bool IsTarget(const Entities::INodeControllable* node) const;
    void Subscribe(bool add);

    Entities::INodeControllable* lastNodeHovered = nullptr;
    std::vector<Entities::INodeControllable*> targets;
    StimulateGains gains;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
