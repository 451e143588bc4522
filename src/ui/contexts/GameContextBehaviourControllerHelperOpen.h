#pragma once

#include "framework/GameSystems/Contexts/GameContextBehaviour.h"
#include "ui/input/ControllerHelperAction.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Contexts {

// Opens the controller legend with a skin and fills the slots it lists; closing empties those
// slots again. Texts are stored translated, as the context's list was built.
class GameContextBehaviourControllerHelperOpen
    : public Brasswick::GameSystems::Contexts::GameContextBehaviour,
      public std::enable_shared_from_this<GameContextBehaviourControllerHelperOpen> {
public:
    using Action = Dungeon::UI::ControllerHelperAction;
    using ACTION_ID = Dungeon::UI::ControllerHelperActionId;
    using SKIN = Dungeon::UI::ControllerHelperSkinId;
    using GLOBAL_ACTION = Action::GLOBAL_ACTION;
    using INDEX = Brasswick::GameSystems::Contexts::GameContextIndex;

    std::vector<Action> actions;
    SKIN skin = SKIN::SKIN_1;
    std::int32_t frameToWait = 0;

    explicit GameContextBehaviourControllerHelperOpen(std::int32_t frameToWait) : frameToWait(frameToWait) {}

    GameContextBehaviourControllerHelperOpen& SetSkin(SKIN value);
    GameContextBehaviourControllerHelperOpen& SetAction(ACTION_ID actionId, std::string text, GLOBAL_ACTION globalAction);
    GameContextBehaviourControllerHelperOpen& SetAction1(std::string text, GLOBAL_ACTION globalAction);
    GameContextBehaviourControllerHelperOpen& SetAction2(std::string text, GLOBAL_ACTION globalAction);
    GameContextBehaviourControllerHelperOpen& SetAction3(std::string text, GLOBAL_ACTION globalAction);
    GameContextBehaviourControllerHelperOpen& SetAction4(std::string text, GLOBAL_ACTION globalAction);
    GameContextBehaviourControllerHelperOpen& SetAction5(std::string text, GLOBAL_ACTION globalAction);
    GameContextBehaviourControllerHelperOpen& SetAction6(std::string text, GLOBAL_ACTION globalAction);
    GameContextBehaviourControllerHelperOpen& SetAction7(std::string text, GLOBAL_ACTION globalAction);
    GameContextBehaviourControllerHelperOpen& SetAction8(std::string text, GLOBAL_ACTION globalAction);

    void Enable(INDEX slot) override;
    void Disable(INDEX slot) override;
    void RemoveLayer() override;

private:
    void Open();
    // Bumped by Disable: a delayed opening still pending from an earlier Enable is dropped.
    std::uint32_t generation = 0;
};

} // namespace Cindral::Contexts
