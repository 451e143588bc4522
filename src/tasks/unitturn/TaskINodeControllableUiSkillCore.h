#pragma once

#include "blackbox/ITaskActive.h"
#include "blackbox/ITaskSubMultiple.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/unitturn/TaskINodeControllableUiSkill.h"

#include <memory>

namespace Brasswick::Sound {
class FmodEventInstance;
}
namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}
namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Effects {
class VFX;
}
namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The skill bar while a unit is under the player's control, one per control pass: it turns
// the bar's clicks, hotkeys, the cancel input and the pointer over the skills and the
// turn-order strip into skill tasks and their presentation. A handler never runs a task
// itself: it starts a routine, which runs the aiming or execution one frame later, or the next
// control pass at once after a cancel.
class TaskINodeControllableUiSkillCore : public TaskINodeControllableUiSkill,
                                         public Blackbox::Tasks::ITaskSubMultiple,
                                         public virtual Blackbox::Tasks::ITaskActive {
public:
    // The selection sound of the last skill clicked, shared by every pass: it plays on after
    // the task and stops only when another selection sound starts.
    static std::unique_ptr<Brasswick::Sound::FmodEventInstance> lastPreparedSound;

    explicit TaskINodeControllableUiSkillCore(Entities::INodeControllable* unit);
    ~TaskINodeControllableUiSkillCore() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::UI;
    }
    void Activate() override;
    void Deactivate() override;

    // Input handlers.
    void OnBtnSkillPrepareClicked(Data::ISkill* skill, bool interactable);
    void OnBtnSkillExecuteClicked(Data::ISkill* skill, bool hasPrepare);
    void OnBtnSkillPointerEnter(Data::ISkill* skill);
    void OnBtnSkillPointerExit(Data::ISkill* skill);
    void OnActionSkill(int index);
    void OnCancel();
    void OnTimelineTurnEntityPointerEnter(Battle::ITurnEntity* turnEntity);
    void OnTimelineTurnEntityPointerExit(Battle::ITurnEntity* turnEntity);

    // The task run after a cancel: a fresh control pass for the unit.
    std::shared_ptr<Blackbox::Tasks::ITask> GetDefaultTask() const;
    // Waits one frame, then runs the task as a child (with this task's lane) and waits for it.
    Brasswick::Engine::Routine DelayedExecute(std::shared_ptr<Blackbox::Tasks::ITask> task);
    void ExecuteSkill(std::shared_ptr<Blackbox::Tasks::ITask> task);
    // The skill being aimed (the first active SKILL sub-task's), none for the move aiming.
    Data::ISkill* HasSkillActivated() const;

    void TryPlayCancelSfx();
    void TurnEntityHover(Entities::INodeControllable* unit);
    void TurnEntityUnHover();

    Entities::INodeControllable* GetLastNodeTurnEntityHover() const;
    Effects::VFX* GetVfxTurnEntityHoverRed() const { return vfxTurnEntityHoverRed.Get(); }
    Effects::VFX* GetVfxTurnEntityHoverBlue() const { return vfxTurnEntityHoverBlue.Get(); }

private:
    void Subscribe(bool add);
    // Takes the rings that are not there from the effect library, inactive.
    void TakeRings();
    // Queues their destruction behind the steps already queued, which may still hide them.
    void DestroyRings();
    void PlaySelectionSound(Data::ISkill* skill);
    void ShowRefusal(Data::ISkill* skill);
    // The aimed skill keeps its panel in place while the pointer moves over the bar.
    bool AimedSkillHoldsPanel() const;
    // Clears the routine stack and starts the next control pass at once.
    void Restart();
    // The task with this task's lane, when it has none of its own.
    std::shared_ptr<Blackbox::Tasks::ITask> WithLane(std::shared_ptr<Blackbox::Tasks::ITask> task);

    Entities::INodeControllable* lastNodeTurnEntityHover = nullptr;
    // Whether the hovered unit still lives.
    Brasswick::Engine::ObjectRef<Entities::Node> lastHoverNode;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxTurnEntityHoverRed;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxTurnEntityHoverBlue;
    bool executed = false;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
