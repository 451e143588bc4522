/*
 * Raises the gauge and notes whether the alarm level changed, so the steps can add the level
 * music. ManageGameEffects must run before ManageSteps, which reads the level and flag it leaves
 * behind; otherwise both still have their defaults and no level music is queued.
 */
#include "tasks/battle/ActionDungeonAwakeIncrease.h"

#include "blackbox/StepFmodEventInstanceSetParameterValue.h"
#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "gameeffects/GameEffectDungeonAwakeIncrease.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepUIDungeonAwakeSlotsRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionDungeonAwakeIncrease::ManageGameEffects()
{
    // Read before Apply, since the level is compared across the change.
    const int before = static_cast<int>(Exploration::DungeonManager::GetAlarmLevel());
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectDungeonAwakeIncrease>(nb));
    level = static_cast<int>(Exploration::DungeonManager::GetAlarmLevel());
    newLevel = level != before;
}

void ActionDungeonAwakeIncrease::ManageSteps()
{
    if (newLevel) {
        // Without a sound library only the level music is dropped; the rising sound and the
        // refresh still follow.
        if (auto* sounds = Brasswick::Sound::SoundLibrary::Instance()) {
            auto* music = &sounds->sfxChangeAwakeningLevel;
            // The parameter is one above the level, so level 2 sends 3.0, and it is set before the
            // event starts.
            AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceSetParameterValue>(
                music, "Awakening", static_cast<float>(level + 1), 0.0f));
            AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStart>(music, 0.0f));
        }
    }
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(
        "event:/SFX/AWAKENING_Gauge/M_DungeonAwakeningGauge_UP"));
    AppendStep(std::make_shared<Timelines::StepUIDungeonAwakeSlotsRefresh>());
}

} // namespace Cindral::Dungeon::Battle::Actions
