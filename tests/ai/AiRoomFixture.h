#pragma once

// The AI test room "TestAiRoom" loaded headless: one battle room of 20 x 20 cells, grids built
// by the grid manager (cell (x, z) centred at world (15.5 + x, 25.5 + z)), 40 wall cells:
//   a one-cell corridor at x = 2 from z = 10 to the top edge (walls at x = 1 and x = 3),
//   a block (8..11, 5), a pillar (14..15, 12..13), a row (9..14, 16) and a column (17, 2..7).
// With it the task manager, the mission's sides "Player_Vexil" and "Player_Cindral", the game's
// AI node types and the test-only ones, the AI test skills (tests/content/testing/ai/), and the shared
// generator seeded with `seed`. No unit stands in the room until a test places one; the trees
// of content/behaviours/Tests/Ai/ run on a unit's own tree component.

#include "AiBattleFixture.h"

#include "support/BattleGridFixture.h"
#include "support/ContentUnits.h"
#include "support/FixedRandom.h"

#include "ai/AiTypes.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/HalvanniRanger.h"
#include "entities/HalvanniRangerDataBase.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/behaviour/ParentNode.h"
#include "platform/core/IRandomSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/util/Guid.h"
#include "saves/UniqueId.h"
#include "tasks/exploration/DungeonManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AiRoomFixture : public AiBattleFixture {
public:
    // The unit kinds of the content set the room's tests place.
    enum class Kind { Warrior, Mite, Aldren, Ranger };

protected:
    using BehaviourTree = Brasswick::Engine::BehaviourTree;
    using NodeControllable = Cindral::Dungeon::Entities::NodeControllable;
    using GridNode = Cindral::Dungeon::Grids::GridNode;
    using Cell = std::pair<int, int>;

    static constexpr std::uint32_t seed = 60;

    std::string SceneName() const override { return "TestAiRoom"; }

    void BeforeContent() override
    {
        Brasswick::Engine::Random::InitState(seed);
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "ai");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    }

    void TearDown() override
    {
        skills.clear();
        AiBattleFixture::TearDown();
    }

    GridNode* At(Cell cell) const { return grid ? grid->GetNode(cell.first, cell.second) : nullptr; }

    // A live, active unit of the kind on the cell, on `side` (the kind's own side when none:
    // warriors and mites the enemy's, Aldren and the ranger the player's), in the registry.
    NodeControllable* Place(Kind kind, Cell cell, std::shared_ptr<Cindral::Dungeon::Entities::Player> side = nullptr)
    {
        namespace E = Cindral::Dungeon::Entities;
        const bool enemy = kind == Kind::Warrior || kind == Kind::Mite;
        if (!side) side = enemy ? vexil : cindral;
        const std::string name = NameOf(kind) + " " + std::to_string(cell.first) + "," + std::to_string(cell.second);
        NodeControllable* unit = nullptr;
        switch (kind) {
        case Kind::Warrior:
            unit = dynamic_cast<NodeControllable*>(
                units.Spawn<E::VexilWarrior>(*app, content.Named<E::VexilWarriorDataBase>("Vexil Warrior"), name, At(cell), side));
            break;
        case Kind::Mite:
            unit = dynamic_cast<NodeControllable*>(
                units.Spawn<E::VexilMite>(*app, content.Named<E::VexilMiteDataBase>("Vexil Mite"), name, At(cell), side));
            break;
        case Kind::Aldren:
            unit = dynamic_cast<NodeControllable*>(units.Spawn<E::Forgewright>(
                *app, content.Named<E::ForgewrightDataBase>("Forgewright_Aldren"), name, At(cell), side));
            break;
        case Kind::Ranger:
            unit = dynamic_cast<NodeControllable*>(units.Spawn<E::HalvanniRanger>(*app, RangerDefinition(), name, At(cell), side));
            break;
        }
        EXPECT_NE(unit, nullptr) << name;
        if (!unit) return nullptr;
        // An identity, so buffs naming the unit (a forced target) find it.
        auto* id = unit->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>();
        if (!id) id = unit->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>();
        if (id->GetGuid().IsEmpty()) id->OverrideGuid(Brasswick::Engine::Guid::New());
        unit->Record().isActive = true;
        unit->RefreshSearch();
        SetCellsWalkable(*unit, false);
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();
        return unit;
    }
    static std::string NameOf(Kind kind)
    {
        switch (kind) {
        case Kind::Warrior: return "Warrior";
        case Kind::Mite: return "Mites";
        case Kind::Aldren: return "Aldren";
        case Kind::Ranger: return "Ranger";
        }
        return "Unit";
    }
    // The content's ranger with a life of its own (troops get theirs from the player's records,
    // which these battles do not load): a unit without one counts as dead.
    std::shared_ptr<Cindral::Dungeon::Entities::HalvanniRangerDataBase> RangerDefinition()
    {
        namespace E = Cindral::Dungeon::Entities;
        if (!rangerDefinition) {
            const auto shipped = content.Named<E::HalvanniRangerDataBase>("Troop_HalvanniRanger");
            EXPECT_NE(shipped, nullptr);
            if (!shipped) return nullptr;
            rangerDefinition = std::make_shared<E::HalvanniRangerDataBase>(*shipped);
            rangerDefinition->life = E::EntityLife(9, 1, 2);
            rangerDefinition->life.hp = 9;
        }
        return rangerDefinition;
    }

    // Moves a placed unit to another cell (the cells it leaves open again).
    void Move(NodeControllable& unit, Cell cell)
    {
        SetCellsWalkable(unit, true);
        ContentUnits::Place(unit, At(cell));
        unit.RefreshSearch();
        SetCellsWalkable(unit, false);
    }
    // A unit marks the cells it stands on unwalkable, as in a battle.
    static void SetCellsWalkable(NodeControllable& unit, bool walkable)
    {
        if (!unit.GetGridNode()) return;
        for (GridNode* cell : unit.GetGridNodes()) {
            if (cell) cell->SetWalkable(walkable, true);
        }
        if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
    }

    // The skill asset of that name (content set or tests/content/testing/ai/) given to the unit, enabled.
    Cindral::Dungeon::Data::ISkill* Give(Cindral::Dungeon::Entities::INodeSkillable& unit, const std::string& name)
    {
        namespace D = Cindral::Dungeon::Data;
        const auto asset = content.Named<D::Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        if (!asset) return nullptr;
        auto skill = std::make_shared<D::SkillInstance>(asset, false);
        skill->Initialize(nullptr, &unit);
        unit.GetSkills().Add(skill);
        unit.GetSkills().Enable(skill);
        skills.push_back(skill);
        return skill.get();
    }
    // The unit's movement range attribute set to the value, added when it has none.
    static void SetRange(NodeControllable& unit, float range)
    {
        namespace D = Cindral::Dungeon::Data;
        if (const auto held = unit.GetAttributes().Has<D::AttributeMovementRangeMax>()) {
            held->SetValue(range);
            return;
        }
        D::AttributeMovementRangeMax attribute(range);
        unit.GetAttributes().Add(attribute);
    }

    // The shared generator drawing from `source` until the test ends.
    static void UseRandom(std::shared_ptr<Brasswick::Engine::IRandomSource> source)
    {
        Brasswick::Engine::Random::SetSource(std::move(source));
    }

    using AiTrees::GiveTree;
    // The unit's tree component given a fresh instance of the test tree (Tests/Ai/<name>).
    static BehaviourTree* GiveTree(Cindral::Dungeon::Entities::INode& unit, const std::string& name)
    {
        return GiveTree(unit.Get()->GetGameObject(), name);
    }
    // The test tree given to the unit and run to its end; the tree, to read its variables.
    BehaviourTree* RunTree(Cindral::Dungeon::Entities::INode& unit, const std::string& name, TaskStatus* result = nullptr)
    {
        BehaviourTree* tree = GiveTree(unit, name);
        const TaskStatus status = RunToEnd(tree);
        if (result) *result = status;
        return tree;
    }

private:
    std::vector<std::shared_ptr<Cindral::Dungeon::Data::ISkill>> skills;
    std::shared_ptr<Cindral::Dungeon::Entities::HalvanniRangerDataBase> rangerDefinition;
};
