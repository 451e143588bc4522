#pragma once

#include "blackbox/ITaskSubSingle.h"
#include "tasks/unitturn/ITaskNodeSkillablePrepare.h"
#include "tasks/unitturn/TaskINodeSkillableSkill.h"

namespace Cindral::Dungeon::UI {
class InputInterpreterUIBtnTouch;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The base of every aiming task: the single SKILL sub-task while the player chooses where or at
// whom to use a skill. While active it holds the skill-control contexts, tells the data-net
// overlay this skill's settings and lets it run, shows the skill's panels and a touch cancel
// button; its routine records what the use will cost. The aiming itself belongs to the derived
// tasks, which subscribe their own input in Activate.
class TaskINodeSkillableSkillPrepare : public TaskINodeSkillableSkill,
                                       public Blackbox::Tasks::ITaskSubSingle,
                                       public virtual ITaskNodeSkillablePrepare {
public:
    ~TaskINodeSkillableSkillPrepare() override;

    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL;
    }
    void Activate() override;
    void Deactivate() override;
    // A task that handles cancel itself answers true: then no touch cancel is shown or wired.
    virtual bool HasCustomCancel() const { return false; }
    // The touch cancel pressed while the validate button is shown.
    virtual void DoCancel() {}
    virtual bool CanShowSkillInfo() const { return true; }
    // Whether the data-net overlay shows its ground tiles while this skill is aimed.
    virtual bool LumivellDisplayGroundTiles() const { return false; }
    // The overlay never shows unit names while a skill is aimed.
    bool LumivellDisplayName() const { return false; }

    // The skill's item has a weapon spirit, and that spirit is angry.
    bool IsVessantFull() const;
    // The skill's info display asks for the use prompt.
    bool IsUseSkill() const;
    // The touch cancel button: the task's own cancel while the validate button is shown, else
    // the raw touch cancel, heard like any other cancel input of skill control.
    void Cancel();

    // The skill's information panel, unless the task refuses it; the skill bar shows it again
    // when the pointer leaves another skill.
    void ShowInfo();

    // Set once the aiming routine has passed its first frame; a later activation is a return.
    bool IsPrepared() const { return isPrepared; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    // Abstract: only the aiming tasks derived from it are made.
    TaskINodeSkillableSkillPrepare();
    TaskINodeSkillableSkillPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);

    void ChangeInputContext();
    void ActiveLumivell();
    void DeactiveLumivell();
    void ShowVessant();
    void HideVessant();

    bool isPrepared = false;

private:
    // The skill-control context's touch-button interpreter; none without an input manager.
    static UI::InputInterpreterUIBtnTouch* BtnTouch();
    void UnsubscribeCancel();

    bool cancelSubscribed = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
