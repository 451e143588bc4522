/*
 * Empties the mission's static event bus between uses, sparing two events whose listeners must
 * last longer.
 */
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

// The events are static, so their listeners do not go away with a screen or a battle by
// themselves. Whoever wants to hear an event after this call has to subscribe again. The list is
// kept by hand: an event added to the header keeps its listeners until it gets a line here.
void InputEvents::Clean()
{
    OnBtnSkillPrepareClicked.Clean();
    OnBtnSkillExecuteClicked.Clean();
    OnBtnSkillPointerEnter.Clean();
    OnBtnSkillPointerExit.Clean();
    OnBtnDeleteDeployTroop.Clean();
    OnBtnCancel.Clean();
    OnBtnValidate.Clean();
    OnBtnMoveCancel.Clean();
    OnBtnMoveValidate.Clean();
    OnBtnMapClicked.Clean();
    OnBtnMenuClicked.Clean();
    OnBtnYesLeaveDungeonClicked.Clean();
    OnBtnNoLeaveDungeonClicked.Clean();
    OnCanticleOpenTriggered.Clean();
    OnCanticleChooseTriggered.Clean();
    OnCanticleCloseTriggered.Clean();
    OnBtnContinueVexilAwakeningClicked.Clean();
    OnBtnDelayTurnClicked.Clean();
    OnBtnEndTurnClicked.Clean();
    OnBtnReinforcementClicked.Clean();
    // OnBtnRotateCameraClicked keeps its listeners.
    OnTacticalPointCollectPointerEnter.Clean();
    OnTacticalPointCollectPointerExit.Clean();
    OnTacticalPointCollectClick.Clean();
    OnDispatchLumivellClickDown.Clean();
    OnDispatchLumivellClickUp.Clean();
    OnBtnNodePlayableClicked.Clean();
    OnBtnValidateSpawn.Clean();
    OnBtnMissionCancel.Clean();
    OnBtnSkipTutorial.Clean();
    OnBtnSkipBattle.Clean();
    OnScan.Clean();
    // Opening an event is dropped while its close counterpart is kept, so the pair must not be
    // assumed to end together.
    OnEventTriggered.Clean();
    // OnEventCloseTriggered keeps its listeners.
    OnDialogEventActionTriggered.Clean();
    OnValidateStoryMessage.Clean();
    OnTimelineTurnEntityPointerEnter.Clean();
    OnTimelineTurnEntityPointerExit.Clean();
    OnDialogEventEndActionTriggered.Clean();
}

} // namespace Cindral::Dungeon::UI
