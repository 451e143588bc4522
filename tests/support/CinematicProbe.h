#pragma once

#include "blackbox/StandInCalls.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/TaskCinematic.h"
#include "tasks/interactive/Cinematic.h"
#include "tasks/interactive/CinematicData.h"
#include "tasks/interactive/CinematicStep.h"

#include <memory>
#include <string>

namespace SupportTests {

// A cinematic that shows which of its checks ran: a step for every trigger (for every turn up to
// kTurns of the turn triggers, for every room range up to kRanges of the idle one, unflooded
// rooms' -1 included), each playing
// a task that notes "Cinematic <trigger>" and marks its step played, so one check plays one step.
// Rearm makes every step due again.
class CinematicProbe {
public:
    using Cinematic = Cindral::Dungeon::Interactive::Cinematic;
    using TRIGGERS = Cinematic::TRIGGERS;
    static constexpr int kTurns = 40;
    static constexpr int kRanges = 64;

    // The probe on the object, its steps laid out.
    static Cinematic* AddTo(Brasswick::Engine::GameObject& object)
    {
        auto* cinematic = object.AddComponent<Cinematic>();
        for (TRIGGERS trigger : {TRIGGERS::BATTLE_LAUNCH, TRIGGERS::BATTLE_WIN, TRIGGERS::DUNGEON_START}) Add(*cinematic, trigger);
        for (int turn = 0; turn <= kTurns; ++turn) {
            Add(*cinematic, TRIGGERS::BATTLE_TURN_BEGIN)->fullTurnNumber = turn;
            Add(*cinematic, TRIGGERS::BATTLE_BEFORE_PLAYING)->fullTurnNumber = turn;
        }
        for (int range = -1; range <= kRanges; ++range) Add(*cinematic, TRIGGERS::DUNGEON_IDLE)->roomRange = range;
        return cinematic;
    }
    static void Rearm(Cinematic& cinematic)
    {
        if (cinematic.data) cinematic.data->cinematicStepDone.clear();
    }
    // The note a check of the trigger leaves.
    static std::string Played(TRIGGERS trigger) { return "Cinematic " + std::to_string(static_cast<int>(trigger)); }

private:
    class NotingTask : public Cindral::Dungeon::Exploration::Tasks::TaskCinematic {
    public:
        explicit NotingTask(TRIGGERS trigger) : trigger(trigger) {}
        using Task::Execute;
        Brasswick::Engine::Routine Execute() override
        {
            Cindral::Dungeon::Blackbox::StandInCalls::Note(Played(trigger));
            Done();
            co_return;
        }

    private:
        TRIGGERS trigger;
    };

    static std::shared_ptr<Cindral::Dungeon::Interactive::CinematicStep> Add(Cinematic& cinematic, TRIGGERS trigger)
    {
        auto step = std::make_shared<Cindral::Dungeon::Interactive::CinematicStep>();
        step->trigger = trigger;
        step->task = std::make_shared<NotingTask>(trigger);
        step->GetGuid();
        cinematic.steps.push_back(step);
        return step;
    }
};

} // namespace SupportTests
