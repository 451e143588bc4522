#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "tasks/battle/BattleInputHold.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "saves/SaveDataStarholdBattle.h"
#include "ui/StoryManager.h"

#include <memory>
#include <vector>

namespace Brasswick::Input {
class InputContext;
}
namespace Cindral::UI {
class StoryDialog;
}
namespace Cindral::Dungeon::Entities {
class INodeControllable;
class StoryLibrary;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Battle::Tasks {

// One introduction of an enemy unit, played once per campaign: its saved state is marked ended
// before anything shows; once the timeline is empty the camera swings onto the unit, its name
// floats above it (a destroyable only), and the story dialog plays with both input slots empty
// until the player has read it; then the label goes and the input contexts from the dialog's
// start come back. The phantom construct's introduction zooms the cinematic camera in and back.
// A state already ended, or no message, shows nothing. Runs at once.
class TaskBattleDialogPopup : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Message = UI::StoryManager::StoryMessage;
    using State = Saves::SaveDataStarholdBattle::State;
    using Dialog = std::shared_ptr<::Cindral::UI::StoryDialog> Entities::StoryLibrary::*;
    using SavedState = State Saves::SaveDataStarholdBattle::*;

    // Sets hasDialog when the state is not ended and there is a message (a true value stays true).
    TaskBattleDialogPopup(Entities::INodeControllable* nodeControllable, std::vector<Message> messages, State dialogState,
                          bool& hasDialog);

    // The popup of the story library's dialog with its state in the current save: null without a
    // save or its battle record (nothing to remember it by); a library without the dialog gives
    // a popup that shows nothing and leaves the state, with a warning naming `name`.
    static std::shared_ptr<TaskBattleDialogPopup> FromStory(Entities::INodeControllable* unit, Dialog dialog, SavedState state,
                                                            const char* name, bool& hasDialog);

    // After the introductions a moment played (hasDialog): the camera back to a quarter view
    // (the yaw rounded up to the next multiple of 90, plus 45) and to its middle zoom over 1 s.
    static void CameraReturn(Blackbox::Tasks::Task& task, bool hasDialog);
    static float ReturnYaw(float yaw);

    const State& GetDialogState() const { return dialogState; }
    const std::vector<Message>& GetMessages() const { return messages; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    static constexpr const char* SOUND_ZOOM = "event:/SFX/M_Sfx_zoom_sur_Ennemies";
    static constexpr float CAMERA_DURATION = 1.0f;
    static constexpr float CAMERA_TURN = 160.0f;
    static constexpr float REVENANT_ZOOM = -6.0f;

private:
    bool Plays() const;
    void HoldInput();
    void RestoreInput();

    // The unit's own component (its controllable side), not only its grid node.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> unit;
    std::vector<Message> messages;
    State dialogState;
    BattleInputHold input;
    // The dialog step's start callback reaches this task only while it lives.
    std::shared_ptr<TaskBattleDialogPopup*> self = std::make_shared<TaskBattleDialogPopup*>(this);
};

} // namespace Cindral::Dungeon::Battle::Tasks
