#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}
namespace Cindral::Dungeon::Grids {
class TargetTacticalPointCollectableInfo;
class TargetTacticalPointCollectableSearch;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the study of pain: the cognition sources the owner's rule reaches, searched once
// and marked with the range lit in the cognition colour. A picked source previews the points
// it would give (held to the skill's cap and the gauge's room) and offers the validate button,
// unless the gauge is full or it would give nothing; validation studies it, then ends the skill.
// An owner that cannot collect is shown and offered nothing.
class TaskSkillStudyOfPainPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                    public Blackbox::Tasks::ITaskInitializable {
public:
    using Collectable = Entities::INodeTacticalPointCollectable;
    using InfoPtr = std::shared_ptr<Grids::TargetTacticalPointCollectableInfo>;

    TaskSkillStudyOfPainPrepare();
    TaskSkillStudyOfPainPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillStudyOfPainPrepare() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    void Activate() override;
    void Deactivate() override;
    void DoCancel() override;
    Brasswick::Engine::Routine Initialize() override;

    void OnSelected(Collectable* collectable);
    void OnHovered(Collectable* collectable);
    void Validate();

    Collectable* GetLastNodeCollectable() const { return lastNodeCollectable; }
    Collectable* GetSelectedTarget() const { return selectedTarget; }
    const std::shared_ptr<Grids::TargetTacticalPointCollectableSearch>& GetSearch() const { return search; }
    const InfoPtr& GetTargetCollectableInfo() const { return targetCollectableInfo; }
    int GetSkillCognitionPointCollect() const { return skillCognitionPointCollect; }
    // The found result of the source; null when it is no candidate.
    InfoPtr GetTargetInfo(const Collectable* collectable) const;

private:
    void ShowUI();
    void HideUI();
    void ShowTarget(Collectable* collectable);
    void Subscribe(bool add);
    Brasswick::Engine::Routine Do();

    Collectable* lastNodeCollectable = nullptr;
    Collectable* selectedTarget = nullptr;
    std::shared_ptr<Grids::TargetTacticalPointCollectableSearch> search;
    std::vector<std::pair<Collectable*, InfoPtr>> cachedTargetInfos;
    InfoPtr targetCollectableInfo;
    int skillCognitionPointCollect = 0;
    // The validate button stands for an accepted pick: set by it, cleared by a refusal or a
    // cancel, so a stale button or a pad submit starts nothing.
    bool choiceAccepted = false;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
