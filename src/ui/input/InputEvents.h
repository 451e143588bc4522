#pragma once

#include "framework/input/InputEvent.h"

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
class INodeHacker;
class INodePlayable;
class INodeTacticalPointCollectable;
class NodeVexilProps;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}
namespace Cindral::Dungeon::Exploration {
class DungeonEventDialogActionInfo;
}
namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::UI {

class UICanticlesBtnChoose;

// The static bus from the mission's widgets and world marks to the input interpreters: a
// widget raises its event, the interpreter of a current context relays it as its own, and the
// task waiting for the player hears that interpreter. The events live for the whole run.
class InputEvents {
public:
    template <class... Args>
    using Event = Brasswick::Input::InputEvent<Args...>;

    static inline Event<Data::ISkill*, bool> OnBtnSkillPrepareClicked;
    static inline Event<Data::ISkill*, bool> OnBtnSkillExecuteClicked;
    static inline Event<Data::ISkill*> OnBtnSkillPointerEnter;
    static inline Event<Data::ISkill*> OnBtnSkillPointerExit;
    static inline Event<> OnBtnDeleteDeployTroop;
    static inline Event<> OnBtnCancel;
    static inline Event<> OnBtnValidate;
    static inline Event<> OnBtnMoveCancel;
    static inline Event<> OnBtnMoveValidate;
    static inline Event<> OnBtnMapClicked;
    static inline Event<> OnBtnMenuClicked;
    static inline Event<> OnBtnYesLeaveDungeonClicked;
    static inline Event<> OnBtnNoLeaveDungeonClicked;
    static inline Event<> OnCanticleOpenTriggered;
    static inline Event<UICanticlesBtnChoose*, Hub::Canticle*> OnCanticleChooseTriggered;
    static inline Event<> OnCanticleCloseTriggered;
    static inline Event<> OnBtnContinueVexilAwakeningClicked;
    static inline Event<> OnBtnDelayTurnClicked;
    static inline Event<> OnBtnEndTurnClicked;
    static inline Event<> OnBtnReinforcementClicked;
    // The angle in degrees: -90 for the previous view, 90 for the next.
    static inline Event<float> OnBtnRotateCameraClicked;
    static inline Event<Entities::INodeHacker*, Entities::INodeTacticalPointCollectable*, int>
        OnTacticalPointCollectPointerEnter;
    static inline Event<Entities::INodeHacker*, Entities::INodeTacticalPointCollectable*, int>
        OnTacticalPointCollectPointerExit;
    static inline Event<Entities::INodeHacker*, Entities::INodeTacticalPointCollectable*, int>
        OnTacticalPointCollectClick;
    static inline Event<> OnDispatchLumivellClickDown;
    static inline Event<> OnDispatchLumivellClickUp;
    static inline Event<Entities::INodePlayable*> OnBtnNodePlayableClicked;
    static inline Event<> OnBtnValidateSpawn;
    static inline Event<> OnBtnMissionCancel;
    static inline Event<> OnBtnSkipTutorial;
    static inline Event<> OnBtnSkipBattle;
    static inline Event<Entities::NodeVexilProps*> OnScan;
    // A room selected on the map, an event mark or an event preview asks for its event.
    static inline Event<Entities::INodeDungeonEvent*> OnEventTriggered;
    static inline Event<Entities::INodeDungeonEvent*> OnEventCloseTriggered;
    static inline Event<Exploration::DungeonEventDialogActionInfo*> OnDialogEventActionTriggered;
    static inline Event<> OnValidateStoryMessage;
    static inline Event<Battle::ITurnEntity*> OnTimelineTurnEntityPointerEnter;
    static inline Event<Battle::ITurnEntity*> OnTimelineTurnEntityPointerExit;
    static inline Event<> OnDialogEventEndActionTriggered;

    // Drops the listeners of every event but the camera's rotate buttons and an open event
    // screen's cancel, which keep working across the turn and battle cleans.
    static void Clean();
};

} // namespace Cindral::Dungeon::UI
