/*
 * Supplies the entities and the fixture that the query tests work with. A test makes an entity in
 * the fixture's scene and sets its state through fields or chained calls, and the code under test
 * reads that state back through the overridden getters. Placed instead builds a unit of a given
 * kind from a definition and runs the initialise task on it. The search containers are static and
 * shared between tests, so the fixture clears them before and after each one.
 */
#pragma once

#include "entities/UnitStandIn.h"
#include "platform/scene/SceneTestSupport.h"
#include "support/GameContent.h"

#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "entities/EntityLife.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/Player.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/Search.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QueryTests {

namespace Engine = Brasswick::Engine;
namespace Data = Cindral::Dungeon::Data;
using namespace Cindral::Dungeon::Entities;
using Cindral::Config::Search;
using Cindral::Dungeon::Grids::GridNode;

// A unit whose life, buffs, skills, items, flags, side and cells the test sets. Its life is
// absent until given; its skills see it as their owner.
class Probe : public Engine::Component, public EntityTests::UnitStandIn {
public:
    // Empty differs from health 0: GetLife then returns null, which lets a test cover a unit with
    // no life as well as a dead one.
    std::optional<EntityLife> life;
    Data::BuffContainer buffs;
    Data::SkillContainer skills;
    Data::EquipmentContainer equipments;
    Data::AttributeModifierContainer attributes;
    // Null until the test assigns it. Set it before Register, since the unit container files an
    // entry under the side it has when added.
    std::shared_ptr<Player> side;
    std::vector<GridNode*> cells;
    // The flags do not affect one another or the life: a unit at health 0 still answers active
    // until the test clears this.
    bool active = true;
    bool destroyable = true;
    bool revivable = false;
    bool endedTurn = false;
    bool aiActivated = false;
    bool actionsLeft = true;

    // Health `hp` out of 10.
    Probe& Health(int hp)
    {
        // Replaces any earlier life, so a second call starts afresh. Health(4) builds a life with
        // a maximum of 10 and then lowers it to 4; the value is not range-checked here.
        life.emplace(10, 0, 0);
        life->Set(EntityLife::TYPE::HEALTH, hp);
        return *this;
    }
    Probe& Learn(const std::shared_ptr<Data::Skill>& asset)
    {
        // A new instance for each call, so units that learn the same asset do not share one.
        auto skill = std::make_shared<Data::SkillInstance>(asset, false);
        // The owner is set before the skill enters the container, so the container receives no
        // ownerless skill from here.
        skill->Initialize(nullptr, this);
        skills.Add(skill);
        skills.Enable(skill);
        return *this;
    }
    Probe& Equip(const std::shared_ptr<Data::Equipment>& asset)
    {
        auto item = std::make_shared<Data::EquipmentInstance>(asset, false);
        item->Initialize(this);
        equipments.Add(item);
        return *this;
    }
    template <class T> Probe& Hold()
    {
        // T needs a default constructor, and the buff is added without being given an owner or a
        // source.
        buffs.Add(std::make_shared<T>());
        return *this;
    }
    // Joins the unit, destroyable, buffable and skill-owner containers, as the unit kinds do.
    Probe& Register()
    {
        // The containers are given a plain pointer, so registering does not keep the unit alive.
        // Search::Nodes is not among them; a test that needs it adds the node itself.
        Search::INodeControllables.Add(this);
        Search::INodeDestroyables.Add(this);
        Search::INodeBuffables.Add(this);
        Search::INodeSkillables.Add(this);
        return *this;
    }

    EntityLife* GetLife() override { return life ? &*life : nullptr; }
    Data::BuffContainer& GetBuffs() override { return buffs; }
    Data::SkillContainer& GetSkills() override { return skills; }
    Data::EquipmentContainer& GetEquipments() override { return equipments; }
    Data::AttributeModifierContainer& GetAttributes() override { return attributes; }
    std::shared_ptr<Player> GetPlayer() const override { return side; }
    std::vector<GridNode*> GetGridNodes() const override { return cells; }
    std::string GetName() const override { return GetGameObject()->Name(); }
    bool IsActive() const override { return active; }
    bool IsDestroyable() const override { return destroyable; }
    bool IsReviveable() const override { return revivable; }
    bool HasEndedTurn() const override { return endedTurn; }
    bool AiActivated() const override { return aiActivated; }
    bool CanDoAction() const override { return actionsLeft; }
};

// A skill owner that does not walk, as a turret.
class Turret : public Node, public virtual INodeSkillable {
public:
    Data::SkillContainer skills;
    Data::EquipmentContainer equipments;
    Data::AttributeModifierContainer attributes;

    Data::EquipmentContainer& GetEquipments() override { return equipments; }
    Engine::GameObject* GetDefaultSearchPoint() const override { return nullptr; }
    std::vector<Engine::GameObject*> GetSearchPoints() const override { return {}; }
    // Fixed, so an owner with no action left has to be a Probe with actionsLeft cleared.
    bool CanDoAction() const override { return true; }
    bool CanUseTacticalPoint() const override { return false; }
    NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Player> GetPlayer() const override { return nullptr; }
    Data::AttributeModifierContainer& GetAttributes() override { return attributes; }
    Data::SkillContainer& GetSkills() override { return skills; }
};

// A map object that acts, switched on or off by the test.
class Lever : public Node, public virtual INodeInteractive {
public:
    // The only state this class adds: the setters below discard their argument, and the matching
    // getters keep giving false or 0.
    bool active = true;

    bool IsActive() const override { return active; }
    bool GetDisable() const override { return false; }
    void SetDisable(bool) override { }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override
    {
        return {};
    }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskINodeInteractive> GetTaskLaunchPostAScan() override
    {
        return {};
    }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override { return {}; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override { return {}; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override { return {}; }
    // An empty std::function: calling it throws std::bad_function_call, so a caller has to test it
    // first.
    std::function<bool(INodeInteractive*)> CanExecute() const override { return {}; }
    bool CanDisable() const override { return false; }
    bool AutoExecuteWhenAwakeGaugeIncreased() const override { return false; }
    bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const override { return false; }
    void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool) override { }
    bool AutoExecuteWhenEnterRoom() const override { return false; }
    bool GetHasAutoExecuteWhenEnterRoom() const override { return false; }
    void SetHasAutoExecuteWhenEnterRoom(bool) override { }
    int GetNbFullTurnSinceAwake() const override { return 0; }
    void SetNbFullTurnSinceAwake(int) override { }
    int GetAutoExecuteEveryXTurn() const override { return 0; }
    std::vector<int> GetAutoExecuteAtTurns() const override { return {}; }
    int GetMaxExecution() const override { return -1; }
    int GetCurrentExecution() const override { return 0; }
    void IncreaseCurrentExecution() override { }
    std::optional<float> GetCameraRotation() const override { return std::nullopt; }
    bool CenterOnNodeWhenExecuted() const override { return false; }
    bool CanBeTriggeredSimultaneously() const override { return false; }
    bool NeedEnableOnFirstExecution() const override { return false; }
    NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Player> GetPlayer() const override { return nullptr; }
};

// The shipped content and a mission scene; the registry is emptied around each test.
class QueryFixture : public ::testing::Test {
protected:
    // Runs after the members below are built, so it also drops anything registered while the scene
    // was created.
    QueryFixture() { Search::Clear(); }
    // The body runs before the members are destroyed, so the containers are emptied ahead of the
    // application and its scene.
    ~QueryFixture() override { Search::Clear(); }

    template <class T = Probe> T* Make(const std::string& name)
    {
        // The component is attached to the new object; the test gets a plain pointer and does not
        // delete it.
        return scene->CreateGameObject(name)->AddComponent<T>();
    }
    // A unit of that kind placed and initialised as the mission does, its record set up from a
    // definition with health `hp` out of 10.
    template <class Kind>
    Kind* Placed(const std::string& name, const std::shared_ptr<Player>& side, int hp = 10, bool revivable = false)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        // The initialise task comes last, once the object has its node, renderer, record and side.
        object->AddComponent<Node>();
        object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        Kind* unit = object->AddComponent<Kind>();
        auto definition = std::make_shared<VexilWarriorDataBase>();
        definition->life = EntityLife(10, 0, 0);
        // Replaces the 10 just given while the maximum stays: hp 0 describes a dead unit with 0
        // out of 10.
        definition->life.hp = hp;
        definition->reviveable = revivable;
        // The fixture's reference keeps the definition alive after this function returns.
        definitions.push_back(definition);
        unit->Record().Setup(nullptr, definition, Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0);
        unit->SetPlayer(side);
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        return unit;
    }
    template <class T> std::shared_ptr<T> Asset(const std::string& name) const
    {
        auto asset = content.Named<T>(name);
        // ASSERT cannot be used in a function that returns a value, so this records the failure
        // and goes on; the caller then receives null.
        EXPECT_TRUE(asset) << "no asset named " << name;
        return asset;
    }

    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    std::vector<std::shared_ptr<VexilWarriorDataBase>> definitions;
    // Built from app, so it must stay declared after it: members are initialised in declaration
    // order.
    Engine::Scene* scene = app.Scenes().CreateScene("Mission");
};

} // namespace QueryTests
