#pragma once

#include "blackbox/TaskItem.h"

#include <cstdint>

namespace Cindral::Dungeon::Entities {
class INodePlayer;
class NodeVexilProps;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Interactive::Tasks {

// What an enemy prop pays when the squad deals with it. Scanned: hub currency (the gameplay
// configuration's scan payout with the campaign's modifiers) shown over the prop; destroyed: the
// awakening gauge goes down by the configured amount, with a label over the prop for 1.3 s.
// `source` is who dealt with it, kept for the record; the payout does not depend on it.
class TaskNodeVexilPropsGetRewards : public Blackbox::Tasks::TaskItem<Entities::NodeVexilProps*> {
public:
    enum class STATE : std::int32_t { SCANNED = 0, DESTROYED = 1 };

    static constexpr float kCameraTolerance = 2.0f;
    static constexpr float kTextDuration = 1.3f;
    static constexpr float kScannedWait = 2.0f;
    static constexpr const char* kSfxReward = "event:/UI/UI_FIGHT/M_UI_fight_Vessant_Critical";
    static constexpr const char* kTermGainData = "Effects/HUD_Gain_Data";
    static constexpr const char* kTermReduceGauge = "Effects/HUD_Reduice_Awakening_Gauge";

    TaskNodeVexilPropsGetRewards(Entities::NodeVexilProps* nodeDestroyable, Entities::INodePlayer* source, STATE state)
        : TaskItem(nodeDestroyable), source(source), state(state)
    {
    }

    Entities::NodeVexilProps* GetNodeDestroyable() const { return item; }
    Entities::INodePlayer* GetSource() const { return source; }
    STATE GetState() const { return state; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    void Scanned();
    Brasswick::Engine::Routine Destroyed();
    void CenterCamera();

    Entities::INodePlayer* source;
    STATE state;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
