#pragma once

#include "blackbox/ITaskActive.h"
#include "blackbox/ITaskInitializable.h"
#include "blackbox/TaskItem.h"
#include "framework/Delegates/Event.h"

#include <memory>

namespace Cindral::Hub {
class Mission;
}
namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The player's control of a unit: selects it, switches input and game contexts to unit control,
// installs the sub-tasks that wait for the player (move aiming, character and skill bars, the
// overlay, the end-turn and prayer-power buttons) and shows the begin-of-turn tutorials. It stays
// the main task until a sub-task runs another one, which tears the whole layer down.
class TaskINodeControllableControlMe : public Blackbox::Tasks::TaskItem<Entities::INodeControllable*>,
                                       public Blackbox::Tasks::ITaskInitializable,
                                       public Blackbox::Tasks::ITaskActive {
public:
    // Raised with the mission and the number of prayer powers used when the player leaves a
    // battle for the ship. Subscribers remove themselves when they stop listening.
    static inline Brasswick::Delegates::Event<std::shared_ptr<Hub::Mission>, int> OnMissionEvacute;

    explicit TaskINodeControllableControlMe(Entities::INodeControllable* unit) : TaskItem(unit) {}
    ~TaskINodeControllableControlMe() override;

    Entities::INodeControllable* GetUnit() const { return item; }

    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Ironman: saves at every pass; otherwise once, when the battle's new turn asks for it.
    static Brasswick::Engine::Routine Autosave();

    // Input handlers: the overlay key, the menu and the pause window's choices.
    void EventEnterLumivell();
    void EventExitLumivell();
    void OnBtnMenuClicked();
    void OnSkipTutorial();
    void OnSkipBattle();
    void OnMissionCancel();

    Brasswick::Engine::Routine SkipTutorial();
    Brasswick::Engine::Routine SkipBattle();
    Brasswick::Engine::Routine GoToStarhold();

private:
    // Clears the widget events and the subscribers of both control contexts.
    static void CleanEvents();
    void Subscribe(bool add);
    void AddObjectiveAction(bool activation);
    Brasswick::Engine::Routine BeginTurnTutorials();

    bool subscribed = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
