#pragma once

// The AI room with what the action-node tests share: plans built by hand on placed units, the
// test trees of one action run on a unit with a plan, and the statuses the action reports
// frame after frame. Attacks that get past their checks are noted as "Strike ..." in the
// stand-in notes.

#include "AiRoomFixture.h"

#include "support/StandInNotes.h"
#include "support/StrikeListener.h"

#include "ai/SharedTargetAction.h"
#include "blackbox/Timeline.h"
#include "grid/BFSData.h"
#include "grid/GridPath.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"

#include <memory>
#include <string>
#include <vector>

class ActionNodesFixture : public AiRoomFixture {
protected:
    using Plan = std::shared_ptr<Cindral::Dungeon::Grids::TargetAction>;

    static constexpr TaskStatus R = TaskStatus::Running;
    static constexpr TaskStatus S = TaskStatus::Success;
    static constexpr TaskStatus F = TaskStatus::Failure;

    // A plan on the target, built outside any search (no rule on its result), without a move.
    static Plan On(NodeControllable* unit, NodeControllable* target)
    {
        return std::make_shared<Cindral::Dungeon::Grids::TargetAction>(
            nullptr, std::make_shared<Cindral::Dungeon::Grids::TargetDestroyableInfo>(unit, target));
    }
    // A move plan along the cells, its destination the last one (none for no cell).
    Plan Along(const std::vector<Cell>& cells) const
    {
        auto path = std::make_shared<Cindral::Dungeon::Grids::GridPath>();
        for (const Cell& cell : cells) path->AddNode(At(cell));
        auto plan = std::make_shared<Cindral::Dungeon::Grids::TargetAction>(
            nullptr, Cindral::Dungeon::Grids::TargetAction::DestroyableInfos{nullptr});
        std::shared_ptr<const Cindral::Dungeon::Grids::BFSData<GridNode>> destination;
        if (!cells.empty()) destination = std::make_shared<const Cindral::Dungeon::Grids::BFSData<GridNode>>(At(cells.back()));
        plan->AddMove(path, destination);
        return plan;
    }

    // The unit's tree given the test tree with `plan` in its "Plan" variable (when it has one),
    // enabled; `frames` frames run, the action's status after each.
    std::vector<TaskStatus> Run(NodeControllable& unit, const std::string& name, const Plan& plan, int frames,
                                BehaviourTree** given = nullptr)
    {
        BehaviourTree* tree = GiveTree(unit, name);
        if (given) *given = tree;
        if (auto variable = tree->GetExternalBehaviour()->GetVariable<Cindral::Dungeon::AI::SharedTargetAction>("Plan")) {
            variable->SetValue(plan);
        }
        auto* act = NodeNamed<Brasswick::Engine::BehaviourNode>(tree, "Act");
        std::vector<TaskStatus> statuses;
        if (!act) return statuses;
        tree->EnableBehaviour();
        for (int frame = 0; frame < frames; ++frame) {
            Tick();
            statuses.push_back(act->Status());
        }
        return statuses;
    }
    // The action's status once it left Running, or after `frames` frames.
    TaskStatus RunToResult(NodeControllable& unit, const std::string& name, const Plan& plan, int frames = 1200)
    {
        BehaviourTree* tree = nullptr;
        std::vector<TaskStatus> statuses = Run(unit, name, plan, 1, &tree);
        auto* act = NodeNamed<Brasswick::Engine::BehaviourNode>(tree, "Act");
        if (statuses.empty() || !act) return TaskStatus::Inactive;
        for (int frame = 1; frame < frames && act->Status() == TaskStatus::Running; ++frame) Tick();
        return act->Status();
    }
    // The frames an attack's presentation takes at most: its waits for animation events time
    // out in headless runs.
    static constexpr int kStrikeFrames = 900;

    static bool TimelineEmpty() { return Cindral::Dungeon::Blackbox::BlackboxManager::GetTimeline()->IsEmpty(); }
    static std::vector<std::string> Notes(const std::vector<std::string>& prefixes) { return StandInNotes::Notes(prefixes); }

    SupportTests::StrikeListener strikes;
};
