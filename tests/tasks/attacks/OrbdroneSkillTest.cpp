#include "../battle/BattleRoadFixture.h"

#include "actions/ActionNodeOrbdroneSetOwner.h"

#include "data/AttributeDamage.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/BuffOrbdroneExtract.h"
#include "data/BuffOrbdroneRepair.h"
#include "data/BuffDisableScan.h"
#include "data/BuffOrbdroneAttack.h"
#include "data/BuffOrbdroneForgewrightBuff.h"
#include "data/BuffOrbdroneTroopBuff.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "data/IAttributable.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipmentInfo.h"
#include "hub/SLOT.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/EntityLife.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/CognitionGauge.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeTacticalPointVexilArchiveData.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodeOrbdronePoints.h"
#include "entities/Orbdrone.h"
#include "entities/OrbdroneDataBase.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "grid/GridPath.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "tasks/attacks/TaskSkillOrbdroneAttachExecute.h"
#include "tasks/attacks/TaskSkillOrbdroneAttachPrepare.h"
#include "tasks/attacks/TaskSkillOrbdroneMoveOrTargetExecute.h"
#include "tasks/attacks/TaskSkillOrbdroneMoveOrTargetPrepare.h"
#include "tasks/interactive/TaskNodeOrbdroneFollowSet.h"
#include "tasks/unitturn/SkillTaskTypes.h"
#include "helpers/SearchAllConstraints.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRect.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"
#include "framework/camera/CameraContainer.h"
#include "framework/input/InputManager.h"
#include "tasks/abilities/AbilityInput.h"
#include "ui/input/InputInterpreterINodeOrbdroneFollowable.h"
#include "blackbox/StepCameraCenter.h"
#include "grid/Grid.h"
#include "localization/I2LocalizationManager.h"
#include "platform/audio/AudioCall.h"
#include "platform/pathfinding/Pathfinder.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "timelines/StepUIErrorMessageHide.h"
#include "timelines/StepUIErrorMessageShow.h"
#include "timelines/StepHUDINodeHover.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDCursorShow.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"
#include "grid/GridNode.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDObjectShow.h"
#include "platform/scene/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "helpers/NodeName.h"
#include "ui/hud/HUDLines.h"
#include "ui/hud/HUDLinesTest.h"
#include "ui/hud/HUDLine.h"
#include "ui/hud/HUDCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace OrbdroneSkillTests {

namespace E = Cindral::Dungeon::Entities;
namespace D = Cindral::Dungeon::Data;
using namespace Cindral::Dungeon::Attacks::Tasks;
using Cindral::Dungeon::Interactive::Tasks::TaskNodeOrbdroneFollowSet;

// The road battle with Aldren carrying the shipped drone cradle: its two drone skills in his set,
// its drone spawned at him, owned by him with the cradle's data-net reach and following him as
// the battle's launch leaves it, and the drone
// buffs of tests/content/testing/orbdrone at hand for the cases that give them to Aldren.
class OrbdroneSkillFixture : public BattleRoadFixture {
protected:
    // The pylons charged, as the battle's launch leaves them.
    bool FillsThePylons() const override { return true; }
    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "orbdrone");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();

        const auto cradle = content.Named<D::Equipment>("Orbdrone Cradle");
        ASSERT_NE(cradle, nullptr);
        item = std::make_shared<D::EquipmentInstance>(cradle, false);
        // Worn in the first backpack slot, as the workshop puts it on.
        item->GetInfo().Slot(Cindral::Hub::SLOT::BACKPACK_1);
        item->Initialize(aldren);
        aldren->GetEquipments().Add(item);
        for (const auto& skill : item->GetAdditionalSkills()) {
            aldren->GetSkills().Add(skill);
            aldren->GetSkills().Enable(skill);
            const std::string name = skill->GetRefSkill()->name;
            if (name == "Orbdrone Move Or Target") moveOrTarget = skill.get();
            if (name == "Orbdrone Attach") attach = skill.get();
        }
        ASSERT_TRUE(moveOrTarget && attach) << "the cradle carries both drone skills";

        drone = units.Spawn<E::Orbdrone>(*app, content.Named<E::OrbdroneDataBase>("Orbdrone_Default"), "Drone",
                                         aldren->GetGridNode(), cindral);
        ASSERT_NE(drone, nullptr);
        // An identity, as every spawned node has in a battle: the item's record links it by it.
        auto* id = drone->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>();
        if (!id) id = drone->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>();
        if (id->GetGuid().IsEmpty()) id->OverrideGuid(Brasswick::Engine::Guid::New());
        drone->RefreshSearch();
        item->GetData<D::EquipmentBehaviourOrbdroneData>()->Orbdrone(drone);
        ASSERT_EQ(item->GetData<D::EquipmentBehaviourOrbdroneData>()->Orbdrone(), drone);
        // The launch's owner action: Aldren its owner, the cradle's data-net reach its own.
        Cindral::Dungeon::Actions::ActionNodeOrbdroneSetOwner(drone, aldren).ManageGameEffects();
        ASSERT_EQ(drone->GetNodeOrbdroneData()->Owner(), aldren);
        ASSERT_FLOAT_EQ(drone->GetRadiusMax(), 4.5f) << "the cradle's reach";
        ASSERT_TRUE(RunToEnd(std::make_shared<TaskNodeOrbdroneFollowSet>(drone, aldren->Get())));
        ASSERT_EQ(drone->GetNodeOrbdroneData()->Follow(), aldren->Get());

        for (E::INodeTacticalPointCollectable* source : Cindral::Config::SearchINodeTacticalPointCollectableFactory::GetAll()) {
            if (!dynamic_cast<E::INodeControllable*>(source)) pylons.push_back(source);
        }
        ASSERT_EQ(pylons.size(), 2u) << "the room's two cognition pylons";
        for (E::INodeTacticalPointCollectable* pylon : pylons) {
            ASSERT_TRUE(pylon->CanBeCollected());
            // The room's pylons carry the drone points of the pylon template, so a drone can follow them.
            auto* followable = dynamic_cast<E::INodeOrbdroneFollowable*>(pylon);
            ASSERT_TRUE(followable && followable->GetContainer()) << "a pylon without drone points";
        }
        lanes.Clear();
        StandInCalls::Clear();
    }

    // Aldren holds the drone buff of that test file.
    template <class B>
    void Give(const char* name)
    {
        const auto buff = content.Named<B>(name);
        ASSERT_NE(buff, nullptr) << name;
        aldren->GetBuffs().Add(buff->Clone());
    }

    // Runs the routine on the task manager's stack until it ends; false when it has not in 600 frames.
    bool Run(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        return TickUntil([&] { return *done; }, 600);
    }

    // The aim's initialisation run on the task manager's stack, as a task starts, to its end.
    static Brasswick::Engine::Routine Initialising(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskInitializable> aim,
                                                   std::shared_ptr<bool> done)
    {
        co_yield aim->Initialize();
        *done = true;
    }
    bool Initialise(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskInitializable> aim)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(Initialising(std::move(aim), done));
        return TickUntil([&] { return *done; }, 300);
    }

    E::Node* Followed() const { return drone->GetNodeOrbdroneData()->Follow(); }

    std::shared_ptr<D::EquipmentInstance> item;
    D::ISkill* moveOrTarget = nullptr;
    D::ISkill* attach = nullptr;
    E::NodeOrbdrone* drone = nullptr;
    std::vector<E::INodeTacticalPointCollectable*> pylons;
};

// What is tested: every drone skill class comes from the closed task registry by its name.
// Actions: create each of the six names. Expected: each gives an object of that class.
TEST(OrbdroneSkillTypesTest, TheSixDroneTasksLoadByName)
{
    const auto& table = Cindral::Dungeon::UnitTurn::Tasks::SkillTaskTypes::Get();
    for (const char* name : {"TaskSkillOrbdronePrepare", "TaskSkillOrbdroneExecute", "TaskSkillOrbdroneMoveOrTargetPrepare",
                             "TaskSkillOrbdroneMoveOrTargetExecute", "TaskSkillOrbdroneAttachPrepare",
                             "TaskSkillOrbdroneAttachExecute"}) {
        SCOPED_TRACE(name);
        const auto made = table.Create(name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*made)), name);
    }
}

// A long flight takes 1.5 s; a short one goes at the drone's own speed.
TEST(OrbdroneSkillTypesTest, TheAttachFlightSpeed)
{
    const struct {
        float length, own, speed;
    } cases[] = {{9.0f, 4.0f, 6.0f}, {3.0f, 4.0f, 4.0f}, {0.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(TaskSkillOrbdroneAttachExecute::FlightSpeed(c.length, c.own), c.speed) << c.length << " " << c.own;
    }
}

// What is tested: the drone buffs acting on the node the drone joins and taken back when it leaves.
// Actions: with one buff given to Aldren, send the drone to the drudge, then to warrior A, then back.
// Expected: the troop buff lends the drudge its movement while followed and takes it back after;
//   the commander buff gives the troop nothing; the attack buff hits warrior A for its damage.
TEST_F(OrbdroneSkillFixture, TheFollowSetLendsAndTakesBackTheDroneBuffs)
{
    const float movement = drudge->GetAttributes().GetValue<D::AttributeMovementRangeMax>();
    const float damage = drudge->GetAttributes().GetValue<D::AttributeDamage>();

    Give<D::BuffOrbdroneTroopBuff>("OrbdroneTest_Troop");
    ASSERT_TRUE(Run(std::make_shared<TaskNodeOrbdroneFollowSet>(drone, drudge->Get())));
    EXPECT_EQ(Followed(), drudge->Get());
    EXPECT_FLOAT_EQ(drudge->GetAttributes().GetValue<D::AttributeMovementRangeMax>(), movement + 1.5f);
    EXPECT_FLOAT_EQ(drudge->GetAttributes().GetValue<D::AttributeDamage>(), damage + 1.0f);

    ASSERT_TRUE(Run(std::make_shared<TaskNodeOrbdroneFollowSet>(drone, aldren->Get())));
    EXPECT_FLOAT_EQ(drudge->GetAttributes().GetValue<D::AttributeMovementRangeMax>(), movement) << "taken back";
    EXPECT_FLOAT_EQ(drudge->GetAttributes().GetValue<D::AttributeDamage>(), damage);

    // The commander buff reaches no troop.
    Give<D::BuffOrbdroneForgewrightBuff>("OrbdroneTest_Forgewright");
    ASSERT_TRUE(Run(std::make_shared<TaskNodeOrbdroneFollowSet>(drone, drudge->Get())));
    EXPECT_FLOAT_EQ(drudge->GetAttributes().GetValue<D::AttributeDamage>(), damage + 1.0f) << "the troop buff's only";
    ASSERT_TRUE(Run(std::make_shared<TaskNodeOrbdroneFollowSet>(drone, aldren->Get())));
    EXPECT_GT(aldren->GetAttributes().GetValue<D::AttributeDamage>(), 0.0f);

    // The attack buff strikes the foe the drone reaches.
    Give<D::BuffOrbdroneAttack>("OrbdroneTest_Attack");
    const int health = warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH);
    ASSERT_TRUE(Run(std::make_shared<TaskNodeOrbdroneFollowSet>(drone, warriorA->Get())));
    EXPECT_EQ(warriorA->GetLife()->Get(E::EntityLife::TYPE::HEALTH), health - 3);
}

// What is tested: what each drone buff of Aldren's does to the node the drone joins, and what it
//   takes back when the drone leaves, by kind of node.
// Actions: per case, give Aldren the buff, send the drone from its start node to the case's node,
//   read the node and the sounds played, then send it back.
// Expected: the troop buff's modifiers on a troop only; the commander buff's damage on a player
//   unit that is no troop; the repair buff's two armour-maximum buffs (physical first) on a
//   commander only; the attack buff's flat hit on a living foe, the disintegration of a dead one
//   (its cell freed); the scan sound on the drone once per strike or gain, the buff-added effect
//   at the node once a buff was added; what was lent given back on leaving.
TEST_F(OrbdroneSkillFixture, TheFollowSetActsByBuffAndNodeKind)
{
    const auto physical = [](E::INode* node) {
        return dynamic_cast<E::INodeBuffable*>(node)->FindBuffs()->Has<D::BuffUpdateArmorPhysicalMax>();
    };
    const auto energetic = [](E::INode* node) {
        return dynamic_cast<E::INodeBuffable*>(node)->FindBuffs()->Has<D::BuffUpdateArmorEnergicalMax>();
    };
    // The drone sent, and what the sending queued played out.
    const auto go = [this](E::INode* node) {
        return Run(std::make_shared<TaskNodeOrbdroneFollowSet>(drone, node->Get())) &&
               TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300);
    };
    const struct {
        const char* what;
        const char* buff;
        E::INode* from;
        E::INode* to;
        float damage, movement;
        int health;
        bool armour, dead;
        int scans, buffAdded;
    } cases[] = {
        {"troop buff on a troop", "OrbdroneTest_Troop", aldren, drudge, 1.0f, 1.5f, 0, false, false, 1, 1},
        {"troop buff on a commander", "OrbdroneTest_Troop", drudge, aldren, 0.0f, 0.0f, 0, false, false, 0, 0},
        {"commander buff on a troop", "OrbdroneTest_Forgewright", aldren, drudge, 0.0f, 0.0f, 0, false, false, 0, 0},
        {"commander buff on a commander", "OrbdroneTest_Forgewright", drudge, aldren, 2.0f, 0.0f, 0, false, false, 1, 1},
        {"repair buff on a commander", "OrbdroneTest_Repair", drudge, aldren, 0.0f, 0.0f, 0, true, false, 1, 1},
        {"repair buff on a troop", "OrbdroneTest_Repair", aldren, drudge, 0.0f, 0.0f, 0, false, false, 0, 0},
        {"attack buff on a living foe", "OrbdroneTest_Attack", aldren, warriorA, 0.0f, 0.0f, -3, false, false, 1, 0},
        {"attack buff on an ally", "OrbdroneTest_Attack", aldren, drudge, 0.0f, 0.0f, 0, false, false, 0, 0},
        {"no buff on a foe", nullptr, aldren, warriorA, 0.0f, 0.0f, 0, false, false, 0, 0},
        // Last: the disintegrated body stays gone.
        {"attack buff on a dead foe", "OrbdroneTest_Attack", aldren, warriorA, 0.0f, 0.0f, 0, false, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& buffs = aldren->GetBuffs();
        while (!buffs.GetList().empty()) buffs.Remove(buffs.GetList().front());
        warriorA->GetLife()->Set(E::EntityLife::TYPE::HEALTH, c.dead ? 0 : warriorA->GetLife()->hpMax);
        ASSERT_TRUE(go(c.from));
        if (c.buff) {
            if (const auto typed = content.Named<D::BuffOrbdroneAttack>(c.buff)) buffs.Add(typed->Clone());
            if (const auto typed = content.Named<D::BuffOrbdroneTroopBuff>(c.buff)) buffs.Add(typed->Clone());
            if (const auto typed = content.Named<D::BuffOrbdroneForgewrightBuff>(c.buff)) buffs.Add(typed->Clone());
            if (const auto typed = content.Named<D::BuffOrbdroneRepair>(c.buff)) buffs.Add(typed->Clone());
            ASSERT_EQ(buffs.GetList().size(), 1u) << c.buff;
        }
        auto& attributes = c.to->Get()->GetGameObject()->GetComponent<D::IAttributable>()->GetAttributes();
        const float damage = attributes.GetValue<D::AttributeDamage>();
        const float movement = attributes.GetValue<D::AttributeMovementRangeMax>();
        const int health = dynamic_cast<E::INodeDestroyable*>(c.to)->GetLife()->Get(E::EntityLife::TYPE::HEALTH);
        audio->Clear();
        lanes.Clear();

        ASSERT_TRUE(go(c.to));
        EXPECT_EQ(Followed(), c.to->Get());
        EXPECT_FLOAT_EQ(attributes.GetValue<D::AttributeDamage>() - damage, c.damage);
        EXPECT_FLOAT_EQ(attributes.GetValue<D::AttributeMovementRangeMax>() - movement, c.movement);
        EXPECT_EQ(dynamic_cast<E::INodeDestroyable*>(c.to)->GetLife()->Get(E::EntityLife::TYPE::HEALTH) - health, c.health);
        EXPECT_EQ(physical(c.to), c.armour);
        EXPECT_EQ(energetic(c.to), c.armour);
        if (c.armour) {
            // The physical maximum first, then the energy one.
            const auto& held = dynamic_cast<E::INodeBuffable*>(c.to)->FindBuffs()->GetList();
            const auto first = std::find_if(held.begin(), held.end(), [](const auto& b) { return std::dynamic_pointer_cast<D::BuffUpdateArmorPhysicalMax>(b) != nullptr; });
            const auto second = std::find_if(held.begin(), held.end(), [](const auto& b) { return std::dynamic_pointer_cast<D::BuffUpdateArmorEnergicalMax>(b) != nullptr; });
            EXPECT_LT(first - held.begin(), second - held.begin());
        }
        if (c.dead) {
            Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
            EXPECT_TRUE(Cindral::Config::SearchAllConstraints::Dead(warriorA)) << "stays dead";
            EXPECT_TRUE(warriorA->GetGridNode()->Walkable()) << "the corpse is disintegrated, its cell freed";
        }
        int scans = 0;
        for (const auto& call : audio->Calls()) {
            scans += call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached && call.path == E::NodeOrbdrone::kScanSoundPath &&
                             call.attachedObject == "Drone"
                         ? 1
                         : 0;
        }
        EXPECT_EQ(scans, c.scans);
        const auto effects = lanes.TextsOf(std::vector<std::string>{"StepVFXPlay"});
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "StepVFXPlay genericBuffAdded at " + LaneReader::Vector(c.to->GetCenterPosition())),
                  c.buffAdded);

        // Leaving gives back what was lent (a hit or a disintegration stays).
        ASSERT_TRUE(go(c.from));
        EXPECT_FLOAT_EQ(attributes.GetValue<D::AttributeDamage>(), damage);
        EXPECT_FLOAT_EQ(attributes.GetValue<D::AttributeMovementRangeMax>(), movement);
        EXPECT_FALSE(physical(c.to));
        EXPECT_FALSE(energetic(c.to));
    }
}

// What is tested: the move-or-target aim and flight to an enemy.
// Actions: initialise the aim, pick Aldren (the owner), then warrior A, validate the flight.
// Expected: the owner is recorded but not hovered; warrior A gets a path ending at the flying cell
//   nearest it, a hover, the validate button and the data-net range at the destination (the
//   circle at twice the cradle's reach, the cells within it); the flight attaches the drone to it
//   and reveals it.
TEST_F(OrbdroneSkillFixture, TheMoveOrTargetAimPicksAndFlies)
{
    auto aim = std::make_shared<TaskSkillOrbdroneMoveOrTargetPrepare>(aldren, moveOrTarget);
    ASSERT_TRUE(Initialise(aim));
    ASSERT_NE(aim->fpath, nullptr);
    EXPECT_FALSE(aim->forbiddenGridNodes.empty()) << "the barrier and the wall close cells";

    aim->OnHovered(static_cast<E::INode*>(aldren));
    EXPECT_EQ(aim->lastNodeHovered, static_cast<E::INode*>(aldren));
    EXPECT_EQ(aim->path, nullptr) << "the owner's cell is refused";
    EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeHover>().empty());

    aim->OnHovered(static_cast<E::INode*>(warriorA));
    Tick();
    ASSERT_NE(aim->path, nullptr);
    ASSERT_NE(aim->hoveredNode, nullptr);
    EXPECT_EQ(aim->lastNodeHovered, static_cast<E::INode*>(warriorA));
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeHover>().size(), 1u);
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepUIBtnTouchValidateShow>().size(), 1u);
    // The data-net range at the destination: the circle at twice the reach, the cells it covers.
    const auto circles = lanes.Of<Cindral::Dungeon::Timelines::StepHUDObjectShow>();
    ASSERT_EQ(circles.size(), 1u);
    const auto& circle = dynamic_cast<const Cindral::Dungeon::Timelines::StepHUDObjectShow&>(*circles.front().step);
    EXPECT_EQ(circle.GetId(), "LumivellRadius");
    EXPECT_EQ(circle.GetPosition(), aim->hoveredNode->Position());
    EXPECT_EQ(circle.GetScale(), glm::vec3(9.0f, 1.0f, 9.0f)) << "2r on x and z, r = 4.5";
    const auto ranges = lanes.Of<Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow>();
    ASSERT_EQ(ranges.size(), 1u);
    const auto& cells = dynamic_cast<const Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow&>(*ranges.front().step).GetNodes();
    EXPECT_FALSE(cells.empty());
    for (const Cindral::Dungeon::Grids::GridNode* cell : cells) {
        const glm::vec3 apart = cell->Position() - aim->hoveredNode->Position();
        EXPECT_LE(glm::length(glm::vec2(apart.x, apart.z)), 4.5f + 1.5f) << "a cell beyond the reach";
    }

    auto flight = std::make_shared<TaskSkillOrbdroneMoveOrTargetExecute>(aldren, moveOrTarget, aim->path, warriorA->Get());
    ASSERT_TRUE(Run(flight));
    EXPECT_EQ(Followed(), warriorA->Get());
    EXPECT_TRUE(warriorA->GetHasBeenInMainLumivell()) << "a living scannable unit is revealed";

    // A second aim leaves no marker of the first alive.
    aim->Deactivate();
    EXPECT_TRUE(aim->forbiddenGridNodes.empty());
}

// What is tested: the attach aim's candidates and its flight to an enemy and back.
// Actions: initialise the aim with the troop buff, show warrior A, fly there.
// Expected: the two charged pylons first, then the warriors and the drudge (through the troop
//   buff), never Aldren whom the drone follows; the warrior's text holds the scan line; the
//   drone reveals it and comes back to Aldren.
TEST_F(OrbdroneSkillFixture, TheAttachAimListsCandidatesAndFliesToAnEnemyAndBack)
{
    Give<D::BuffOrbdroneTroopBuff>("OrbdroneTest_Troop");
    for (E::INodeTacticalPointCollectable* pylon : pylons) {
        pylon->SetActive(true);
        dynamic_cast<E::NodeTacticalPointVexilArchive*>(pylon)->SetTacticalPoint(3);
    }
    auto aim = std::make_shared<TaskSkillOrbdroneAttachPrepare>(aldren, attach);
    ASSERT_TRUE(Initialise(aim));
    const auto& found = aim->nodeOrbdroneFollowables;
    const auto at = [&](E::INode* node) {
        return std::find(found.begin(), found.end(), dynamic_cast<E::INodeOrbdroneFollowable*>(node)) - found.begin();
    };
    const auto count = static_cast<long>(found.size());
    EXPECT_EQ(at(aldren), count) << "the followed node is no candidate";
    for (E::INodeTacticalPointCollectable* pylon : pylons) EXPECT_LT(at(dynamic_cast<E::INode*>(pylon)), 2) << "sources first";
    ASSERT_LT(at(warriorA), count) << log.Text();
    EXPECT_LT(at(warriorB), count);
    ASSERT_LT(at(drudge), count) << "a troop, through the troop buff";
    EXPECT_NE(aim->selectedTarget, nullptr);
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeSelectOrbdrone>().size(), found.size());

    aim->OnHovered(warriorA, false);
    Tick();
    ASSERT_NE(aim->path, nullptr);
    const auto lines = aim->GetLines(warriorA);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().text, "Scan");

    auto flight = std::make_shared<TaskSkillOrbdroneAttachExecute>(aldren, attach, aim->path, warriorA->Get());
    ASSERT_TRUE(Run(flight));
    EXPECT_TRUE(warriorA->GetHasBeenInMainLumivell()) << "revealed";
    EXPECT_EQ(Followed(), aldren->Get()) << "back to the commander after an enemy";
}

// What is tested: a drone skill whose item links no drone.
// Actions: unlink the drone from the cradle's record, run both executions and pick with the aim.
// Expected: one error naming skill and item each time the drone is sought; nothing is paid;
//   the aim records no path.
TEST_F(OrbdroneSkillFixture, ASkillWhoseItemLinksNoDroneEndsUnpaid)
{
    item->GetData<D::EquipmentBehaviourOrbdroneData>()->Orbdrone(nullptr);
    log.entries.clear();
    const float used = attach->GetData()->nbUse;
    ASSERT_TRUE(Run(std::make_shared<TaskSkillOrbdroneAttachExecute>(aldren, attach, std::make_shared<Cindral::Dungeon::Grids::GridPath>(),
                                                                     pylons[0]->Get())));
    ASSERT_TRUE(Run(std::make_shared<TaskSkillOrbdroneMoveOrTargetExecute>(aldren, moveOrTarget,
                                                                           std::make_shared<Cindral::Dungeon::Grids::GridPath>(),
                                                                           warriorA->Get())));
    EXPECT_FLOAT_EQ(attach->GetData()->nbUse, used) << "nothing paid";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Orbdrone Attach", "Orbdrone Cradle"}), 1) << log.Text();
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Orbdrone Move Or Target", "Orbdrone Cradle"}), 1) << log.Text();
    EXPECT_EQ(Followed(), aldren->Get()) << "the drone stays";

    auto aim = std::make_shared<TaskSkillOrbdroneMoveOrTargetPrepare>(aldren, moveOrTarget);
    ASSERT_TRUE(Initialise(aim));
    aim->OnHovered(static_cast<E::INode*>(warriorA));
    EXPECT_EQ(aim->path, nullptr);
}

// What is tested: the attach aim as the player opens it on the shipped room, and the drone's
//   second skill on the bar beside it.
// Actions: at Aldren's control, a click on the attach skill in his skill bar; then the pointer
//   moved onto the cognition pylon farther from him and a click on it.
// Expected: both drone skills have a button, the attach skill on the drone's slot; the pylon is a
//   candidate; the click shows it: its marker, flight line and cursor are drawn and its floating
//   text tells of the cognition drawn; battle-drone-attach-headless.png is written.
TEST_F(OrbdroneSkillFixture, TheAttachAimOpenedFromTheSkillBarIsPhotographed)
{
    GiveInterfaceHud({aldren, drudge, warriorA, warriorB, pylons[0]->Get(), pylons[1]->Get()});
    ListenToThePointer();
    StartLoop();
    ASSERT_TRUE(UntilControlOf(aldren));

    ASSERT_NE(BarButton("Orbdrone Move Or Target"), nullptr) << "the cradle's second skill on Aldren's bar";
    // The cradle's main skill, the first it lists, on the drone's slot (hotkey 3).
    auto* bar = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UISkills>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetBtnEquipment(3), nullptr);
    EXPECT_EQ(bar->GetBtnEquipment(3)->GetSkill(), attach);
    Cindral::Dungeon::UI::IBtnEquipment* button = BarButton("Orbdrone Attach");
    ASSERT_NE(button, nullptr) << "the attach skill on Aldren's bar";
    ClickOn(*button->GetGameObject());
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetSubTask<TaskSkillOrbdroneAttachPrepare>(false) != nullptr; }, 120));
    const auto aim = BlackboxManager::GetSubTask<TaskSkillOrbdroneAttachPrepare>(false);
    // The candidate search takes a frame per unit examined; it ends with the selected candidate.
    ASSERT_TRUE(TickUntil([&] { return aim->selectedTarget != nullptr && BlackboxManager::GetTimeline()->IsEmpty(); }, 600));

    // The cognition pylon farther from Aldren, so the flight shows; the drone must reach it.
    E::INodeTacticalPointCollectable* farther = pylons[0];
    for (E::INodeTacticalPointCollectable* pylon : pylons) {
        if (glm::distance(pylon->GetPosition(), aldren->GetPosition()) > glm::distance(farther->GetPosition(), aldren->GetPosition())) {
            farther = pylon;
        }
    }
    auto* picked = dynamic_cast<E::INodeOrbdroneFollowable*>(farther);
    ASSERT_TRUE(aim->Contains(picked)) << "the pylon is a candidate";
    lanes.Clear();
    const glm::vec2 onScreen = ScreenOf(*farther);
    PointAt(onScreen, false);
    PointAt(onScreen, true);
    ASSERT_TRUE(TickUntil([&] { return aim->lastNodeHovered == picked; }, 60)) << "the click shows the pylon";
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    ASSERT_NE(aim->path, nullptr);
    const auto lines = aim->GetLines(picked);
    ASSERT_FALSE(lines.empty());
    // What attaching there does: the pylon's cognition drawn into the gauge.
    EXPECT_EQ(lines.front().text.rfind('+', 0), 0u) << lines.front().text;
    EXPECT_NE(lines.front().text.find(" cognition"), std::string::npos) << lines.front().text;
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepUIBtnTouchValidateShow>().size(), 1u) << "the pick is selected";

    // Drawn, not only queued: the pylon's marker, the flight line and the cursor at its end.
    const auto* marker = Cindral::Dungeon::UI::HUDLines::GetLineContainer(
        Cindral::Dungeon::Timelines::StepHUDINodeSelectOrbdrone::MarkId(farther));
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->ActiveInHierarchy());
    const auto* merged = Cindral::Dungeon::UI::HUDLines::GetLineMerger(
        Cindral::Dungeon::Timelines::StepHUDINodeSelectOrbdrone::MarkId(farther));
    EXPECT_TRUE(marker->ChildCount() > 0u || (merged && merged->GetMerged())) << "its pieces, or the mesh they became";
    const auto* flight = Cindral::Dungeon::UI::HUDLine::GetLine(Cindral::Config::NodeName::Of(drone));
    ASSERT_NE(flight, nullptr);
    EXPECT_TRUE(flight->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(flight->Positions().size(), aim->path->GetVectorPath()->size());
    const auto* cursor = Cindral::Dungeon::UI::HUDCursor::OfWorld(0);
    ASSERT_NE(cursor, nullptr);
    ASSERT_NE(cursor->GetMark(), nullptr);
    EXPECT_TRUE(cursor->GetMark()->GetGameObject()->ActiveInHierarchy());
    Capture("battle-drone-attach-headless.png");
}

// What is tested: stepping through the attach candidates with a gamepad's shoulder buttons.
// Actions: from the first candidate, press next once per candidate, then previous once.
// Expected: next walks the set order and wraps to the first; previous from the first wraps to
//   the last; a button other than the shoulders changes nothing.
TEST_F(OrbdroneSkillFixture, TheShoulderButtonsWalkTheCandidatesAndWrap)
{
    using MAPPING = Cindral::Dungeon::UI::ControllerManager::CONTROLLER_MAPPING;
    Give<D::BuffOrbdroneTroopBuff>("OrbdroneTest_Troop");
    auto aim = std::make_shared<TaskSkillOrbdroneAttachPrepare>(aldren, attach);
    ASSERT_TRUE(Initialise(aim));
    const auto found = aim->nodeOrbdroneFollowables;
    ASSERT_GE(found.size(), 2u);
    aim->selectedTarget = found.front();
    for (std::size_t step = 1; step <= found.size(); ++step) {
        aim->OnDown(MAPPING::RIGHT_SHOULDER_1);
        EXPECT_EQ(aim->selectedTarget, found[step % found.size()]) << step;
    }
    aim->OnDown(MAPPING::LEFT_SHOULDER_1);
    EXPECT_EQ(aim->selectedTarget, found.back()) << "previous from the first wraps to the last";
    aim->OnDown(MAPPING::ACTION_BOTTOM_ROW_1);
    EXPECT_EQ(aim->selectedTarget, found.back());
}

// What is tested: who may be an attach candidate, by the commander's drone buffs and the sides.
// Actions: initialise the aim once per case of the table.
// Expected: enemies are candidates dead or alive, but not under a scan-disabling buff; a living
//   unit of the player's side only through a buff that reaches it; a dead one never.
TEST_F(OrbdroneSkillFixture, TheAttachCandidatesFollowTheBuffsAndTheSides)
{
    const struct {
        const char* what;
        const char* buff;
        bool drudgeDead, cloakB, killA;
        bool drudge, warriorA, warriorB;
    } cases[] = {
        {"no buff", nullptr, false, false, false, false, true, true},
        {"the commander buff reaches any controllable ally", "OrbdroneTest_Forgewright", false, false, false, true, true, true},
        {"a dead ally never", "OrbdroneTest_Forgewright", true, false, false, false, true, true},
        {"a cloaked enemy is not scanned", nullptr, false, true, false, false, true, false},
        {"a dead enemy still is", nullptr, false, false, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& buffs = aldren->GetBuffs();
        while (const auto held = buffs.Get<D::BuffOrbdroneForgewrightBuff>()) buffs.Remove(held);
        if (c.buff) Give<D::BuffOrbdroneForgewrightBuff>(c.buff);
        drudge->GetLife()->Set(E::EntityLife::TYPE::HEALTH, c.drudgeDead ? 0 : 8);
        warriorA->GetLife()->Set(E::EntityLife::TYPE::HEALTH, c.killA ? 0 : warriorA->GetLife()->hpMax);
        auto& enemy = warriorB->GetBuffs();
        while (const auto held = enemy.Get<D::BuffDisableScan>()) enemy.Remove(held);
        if (c.cloakB) enemy.Add(content.Named<D::BuffDisableScan>("BuffDisableScan_Cloak")->Clone());

        auto aim = std::make_shared<TaskSkillOrbdroneAttachPrepare>(aldren, attach);
        ASSERT_TRUE(Initialise(aim));
        const auto listed = [&](E::INode* node) { return aim->Contains(dynamic_cast<E::INodeOrbdroneFollowable*>(node)); };
        EXPECT_EQ(listed(drudge), c.drudge);
        EXPECT_EQ(listed(warriorA), c.warriorA);
        EXPECT_EQ(listed(warriorB), c.warriorB);
        EXPECT_FALSE(listed(aldren));
    }
}

// What is tested: the lines of the attach aim's floating text, by candidate and drone buff.
// Actions: give Aldren the case's buffs and read the lines over the case's unit.
// Expected: an enemy is scanned, and struck with the attack buff; a troop gets the troop buff's
//   three lines and nothing from the commander buff; another ally the commander buff's damage and
//   the repair buff's two armour lines.
TEST_F(OrbdroneSkillFixture, TheFloatingTextTellsWhatAttachingDoes)
{
    const struct {
        const char* what;
        std::vector<const char*> buffs;
        E::INodeOrbdroneFollowable* unit;
        std::vector<std::string> lines;
    } cases[] = {
        {"an enemy", {}, warriorA, {"Scan"}},
        {"an enemy with the attack buff", {"OrbdroneTest_Attack"}, warriorA, {"Scan", "3 damage"}},
        {"a troop with the commander buff", {"OrbdroneTest_Forgewright"}, drudge, {}},
        {"a troop with the troop buff", {"OrbdroneTest_Troop"}, drudge, {"+1 damage", "+1.5 movement", "+10 critical chance"}},
        {"a commander with the commander and repair buffs", {"OrbdroneTest_Forgewright", "OrbdroneTest_Repair"}, aldren,
         {"+2 damage", "+2 physical armour", "+1 energy armour"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& buffs = aldren->GetBuffs();
        while (!buffs.GetList().empty()) buffs.Remove(buffs.GetList().front());
        // Each name is one of the four drone buffs of the test content.
        for (const char* name : c.buffs) {
            if (const auto typed = content.Named<D::BuffOrbdroneAttack>(name)) buffs.Add(typed->Clone());
            if (const auto typed = content.Named<D::BuffOrbdroneTroopBuff>(name)) buffs.Add(typed->Clone());
            if (const auto typed = content.Named<D::BuffOrbdroneForgewrightBuff>(name)) buffs.Add(typed->Clone());
            if (const auto typed = content.Named<D::BuffOrbdroneRepair>(name)) buffs.Add(typed->Clone());
        }
        ASSERT_EQ(buffs.GetList().size(), c.buffs.size());
        auto aim = std::make_shared<TaskSkillOrbdroneAttachPrepare>(aldren, attach);
        std::vector<std::string> texts;
        for (const auto& line : aim->GetLines(c.unit)) texts.push_back(line.text);
        EXPECT_EQ(texts, c.lines);
    }
}

// What is tested: the cognition the move-or-target flight collects from a source of 3 points.
// Actions: per case, set the gauge's free room and the extraction buff, fly to the pylon.
// Expected: 1 point, or the whole source with the extraction buff, never more than the room.
TEST_F(OrbdroneSkillFixture, TheFlightCollectsWithinTheGaugesRoom)
{
    auto* pylon = dynamic_cast<E::NodeTacticalPointVexilArchive*>(pylons.front());
    ASSERT_NE(pylon, nullptr);
    E::NodePlayer* side = DungeonManager::GetCindral();
    ASSERT_NE(side, nullptr);
    const struct {
        int room;
        bool extract;
        int collected;
    } cases[] = {{5, false, 1}, {2, false, 1}, {0, false, 0}, {5, true, 3}, {2, true, 2}, {0, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + (c.extract ? " with extraction" : ""));
        auto& buffs = aldren->GetBuffs();
        while (const auto held = buffs.Get<D::BuffOrbdroneExtract>()) buffs.Remove(held);
        if (c.extract) buffs.Add(content.Named<D::BuffOrbdroneExtract>("OrbdroneTest_Extract")->Clone());
        pylon->GetNodeTacticalPointVexilArchiveData()->tacticalPoint = 3;
        pylon->GetNodeTacticalPointVexilArchiveData()->isActive = true;
        side->GetNodePlayerData()->tacticalPoint = E::CognitionGauge::GetSize() - c.room;
        const int before = side->GetNodePlayerData()->tacticalPoint;
        ASSERT_TRUE(Run(std::make_shared<TaskNodeOrbdroneFollowSet>(drone, aldren->Get())));
        auto flight = std::make_shared<TaskSkillOrbdroneMoveOrTargetExecute>(aldren, moveOrTarget,
                                                                             std::make_shared<Cindral::Dungeon::Grids::GridPath>(),
                                                                             pylon->Get());
        ASSERT_TRUE(Run(flight));
        EXPECT_EQ(side->GetNodePlayerData()->tacticalPoint - before, c.collected);
    }
}

// What is tested: an attach aim once deactivated never shows its candidates or a path again.
// Actions: initialise, deactivate, then ask for the markers and a candidate's display.
// Expected: no marker step and no path line after the deactivation.
TEST_F(OrbdroneSkillFixture, ADeactivatedAttachAimShowsNoMarkerNorPath)
{
    auto aim = std::make_shared<TaskSkillOrbdroneAttachPrepare>(aldren, attach);
    ASSERT_TRUE(Initialise(aim));
    ASSERT_FALSE(aim->nodeOrbdroneFollowables.empty());
    aim->Deactivate();
    EXPECT_TRUE(aim->isDeactivated);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    lanes.Clear();
    aim->ShowHUD();
    aim->OnHovered(warriorA, false);
    Tick(2);
    EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeSelectOrbdrone>().empty());
    EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Timelines::StepHUDLineDraw>().empty());
}

// What is tested: what the attach aim draws on the battlefield goes when the aim ends.
// Actions: initialise the aim, show warrior A, play the timeline out; deactivate the aim and play
//   it out again.
// Expected: while shown, every candidate's outline, the flight line and the cursor ring are on
//   screen; after the deactivation none of them is.
TEST_F(OrbdroneSkillFixture, TheAttachAimTakesWhatItDrewOffWhenItEnds)
{
    using Cindral::Dungeon::Timelines::StepHUDINodeSelectOrbdrone;
    using Cindral::Dungeon::UI::HUDLines;
    auto aim = std::make_shared<TaskSkillOrbdroneAttachPrepare>(aldren, attach);
    ASSERT_TRUE(Initialise(aim));
    const auto found = aim->nodeOrbdroneFollowables;
    ASSERT_FALSE(found.empty());
    aim->OnHovered(warriorA, false);
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    const auto shown = [](const Brasswick::Engine::GameObject* object) { return object && object->ActiveInHierarchy(); };
    const auto* flight = Cindral::Dungeon::UI::HUDLine::GetLine(Cindral::Config::NodeName::Of(drone));
    const auto* cursor = Cindral::Dungeon::UI::HUDCursor::OfWorld(0);
    ASSERT_TRUE(flight && cursor && cursor->GetMark());
    for (E::INodeOrbdroneFollowable* candidate : found) {
        EXPECT_TRUE(shown(HUDLines::GetLineContainer(StepHUDINodeSelectOrbdrone::MarkId(candidate)))) << "a candidate's outline";
    }
    EXPECT_TRUE(shown(flight->GetGameObject()));
    EXPECT_TRUE(shown(cursor->GetMark()->GetGameObject()));

    aim->Deactivate();
    ASSERT_TRUE(TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 300));
    for (E::INodeOrbdroneFollowable* candidate : found) {
        EXPECT_FALSE(shown(HUDLines::GetLineContainer(StepHUDINodeSelectOrbdrone::MarkId(candidate)))) << "an outline left";
    }
    EXPECT_FALSE(shown(flight->GetGameObject())) << "the flight line left";
    EXPECT_FALSE(shown(cursor->GetMark()->GetGameObject())) << "the cursor left";
}

// What is tested: the move-or-target picks, from the same aim one after another.
// Actions: close the flying cell over warrior B, initialise the aim, pick warrior A (reachable),
//   then Aldren (the owner), then warrior B (unreachable), validating after the last.
// Expected: warrior A: hover, button and a path ending at the flying cell nearest it; Aldren:
//   recorded, no hover, no button, the path kept; warrior B: hover and button, an empty path,
//   the shown destination unchanged, and validation plays no sound and flies nowhere.
TEST_F(OrbdroneSkillFixture, TheMoveOrTargetPicksByReach)
{
    using Cindral::Dungeon::Timelines::StepHUDINodeHover;
    using Cindral::Dungeon::Timelines::StepUIBtnTouchValidateShow;
    Cindral::Dungeon::Grids::Grid* flying = manager->GetGrid(GRID::Grid_Flying);
    ASSERT_NE(flying, nullptr);
    const auto flyingCell = [&](E::INode* node) { return flying->GetNode(node->GetGridNode()->Position()); };
    flyingCell(warriorB)->SetWalkable(false, true);
    Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();

    auto aim = std::make_shared<TaskSkillOrbdroneMoveOrTargetPrepare>(aldren, moveOrTarget);
    ASSERT_TRUE(Initialise(aim));
    const struct {
        const char* what;
        E::INode* node;
        std::size_t hovers, buttons;
        bool traced;
    } picks[] = {
        {"a reachable enemy", warriorA, 1, 1, true},
        {"the owner", aldren, 0, 0, true},
        {"an unreachable enemy", warriorB, 1, 1, false},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.what);
        lanes.Clear();
        const auto destination = aim->hoveredNode;
        aim->OnHovered(pick.node);
        Tick();
        EXPECT_EQ(aim->lastNodeHovered, pick.node) << "recorded";
        EXPECT_EQ(lanes.Of<StepHUDINodeHover>().size(), pick.hovers);
        EXPECT_EQ(lanes.Of<StepUIBtnTouchValidateShow>().size(), pick.buttons);
        ASSERT_NE(aim->path, nullptr);
        if (pick.node == aldren) continue;
        if (pick.traced) {
            EXPECT_EQ(aim->path->GetLast(), flyingCell(pick.node));
            EXPECT_EQ(aim->hoveredNode, flyingCell(pick.node));
        } else {
            EXPECT_EQ(aim->path->GetLast(), nullptr) << "the flood never got there";
            EXPECT_EQ(aim->hoveredNode, destination) << "the preview keeps the last destination";
            EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Timelines::StepHUDLineDraw>().empty());
        }
    }
    audio->Clear();
    aim->Validate();
    Tick(30);
    for (const auto& call : audio->Calls()) EXPECT_NE(call.path, "event:/UI/M_UI_Move");
    EXPECT_EQ(Followed(), aldren->Get()) << "the drone stays";
}

// What is tested: which nodes call the drone back after an attach flight.
// Actions: with the troop buff, fly the drone from Aldren to each case's node along the aim's path.
// Expected: an enemy, dead or alive, and a cognition pylon call it back to Aldren (CanGoBack
//   true); a troop keeps it (CanGoBack false).
TEST_F(OrbdroneSkillFixture, EnemiesAndSourcesCallTheDroneBack)
{
    Give<D::BuffOrbdroneTroopBuff>("OrbdroneTest_Troop");
    warriorB->GetLife()->Set(E::EntityLife::TYPE::HEALTH, 0);
    const struct {
        const char* what;
        E::INode* node;
        bool back;
    } cases[] = {
        {"a living enemy", warriorA, true},
        {"a dead enemy", warriorB, true},
        {"a cognition pylon", dynamic_cast<E::INode*>(pylons.front()), true},
        {"a troop", drudge, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Run(std::make_shared<TaskNodeOrbdroneFollowSet>(drone, aldren->Get())));
        auto aim = std::make_shared<TaskSkillOrbdroneAttachPrepare>(aldren, attach);
        ASSERT_TRUE(Initialise(aim));
        ASSERT_TRUE(aim->Contains(dynamic_cast<E::INodeOrbdroneFollowable*>(c.node)));
        const auto path = aim->GetPath(c.node);
        ASSERT_NE(path, nullptr);
        auto flight = std::make_shared<TaskSkillOrbdroneAttachExecute>(aldren, attach, path, c.node->Get());
        ASSERT_TRUE(Run(flight));
        EXPECT_EQ(flight->CanGoBack(), c.back);
        EXPECT_EQ(Followed(), c.back ? aldren->Get() : c.node->Get());
    }
}

// What is tested: the attach aim with a gamepad.
// Actions: initialise the aim, switch to a gamepad; pick with the mouse while on the gamepad;
//   then switch with no candidate selected; then back to the mouse and pick.
// Expected: on the gamepad the selected candidate is centred (speed 20, tolerance 0, instant)
//   and its text shows, a mouse pick shows nothing; with none selected the no-target message
//   stays until hidden; on the mouse the message is hidden and a pick shows the validate button.
TEST_F(OrbdroneSkillFixture, TheGamepadCentresTheSelectedCandidate)
{
    using TYPE = Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE;
    using Cindral::Dungeon::Timelines::StepUIBtnTouchValidateShow;
    auto aim = std::make_shared<TaskSkillOrbdroneAttachPrepare>(aldren, attach);
    ASSERT_TRUE(Initialise(aim));
    ASSERT_NE(aim->selectedTarget, nullptr);
    lanes.Clear();
    Cindral::Dungeon::UI::ControllerManager::SetOverrideControllerType(TYPE::GAMEPAD);
    aim->OnControllerTypeChange(TYPE::GAMEPAD);
    Tick();
    const auto centred = lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>();
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_EQ(centred.front().arguments,
              LaneReader::Vector(aim->selectedTarget->GetCenterPosition()) + " tolerance 0 speed 20");
    EXPECT_TRUE(centred.front().As<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>()->IsInstant()) << "the camera moves on while the aim goes on";
    EXPECT_EQ(aim->lastNodeHovered, aim->selectedTarget);
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>().size(), 1u);

    lanes.Clear();
    aim->OnSelected(aim->nodeOrbdroneFollowables.back());
    Tick();
    EXPECT_TRUE(lanes.Of<StepUIBtnTouchValidateShow>().empty()) << "a mouse pick is ignored on a gamepad";

    lanes.Clear();
    aim->selectedTarget = nullptr;
    aim->OnControllerTypeChange(TYPE::GAMEPAD);
    Tick();
    const auto message = lanes.Of<Cindral::Dungeon::Timelines::StepUIErrorMessageShow>();
    ASSERT_EQ(message.size(), 1u);
    const auto* shown = message.front().As<Cindral::Dungeon::Timelines::StepUIErrorMessageShow>();
    EXPECT_EQ(shown->GetText(), Cindral::Boot::I2LocalizationManager::TranslateAndFormat("UI/ErrorNoAvailableTarget", {}));
    EXPECT_FLOAT_EQ(shown->GetDuration(), -1.0f);

    lanes.Clear();
    Cindral::Dungeon::UI::ControllerManager::SetOverrideControllerType(TYPE::MOUSE);
    aim->OnControllerTypeChange(TYPE::MOUSE);
    aim->OnSelected(aim->nodeOrbdroneFollowables.front());
    Tick();
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepUIErrorMessageHide>().size(), 1u);
    EXPECT_EQ(lanes.Of<StepUIBtnTouchValidateShow>().size(), 1u);
}

// What is tested: the two tutorial pop-ups of the drone skills show once per campaign.
// Actions: with a campaign loaded, start the attach aim and fly to warrior A, twice; the player
//   reads each pop-up as it opens.
// Expected: the drone selection pop-up and the scan pop-up each open the first time only, and
//   both tutorials are marked ended.
TEST_F(OrbdroneSkillFixture, TheDroneTutorialsShowOnce)
{
    auto campaign = std::make_shared<Cindral::Saves::SaveState>();
    campaign->dataStarhold = std::make_shared<Cindral::Saves::SaveDataStarhold>();
    campaign->dataStarhold->story = Cindral::Saves::SaveDataStarholdStory::GetDefault();
    Cindral::Saves::SaveManager::Set(campaign);
    const auto& story = *campaign->dataStarhold->story;
    ASSERT_TRUE(story.tutoBattleSelectOrbdrone && story.tutoBattleVexilRevealLife);
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first use" : "second use");
        ASSERT_TRUE(Run(std::make_shared<TaskNodeOrbdroneFollowSet>(drone, aldren->Get())));
        warriorA->GetLife()->Set(E::EntityLife::TYPE::HEALTH, warriorA->GetLife()->hpMax);
        StandInCalls::Clear();
        auto aim = std::make_shared<TaskSkillOrbdroneAttachPrepare>(aldren, attach);
        ASSERT_TRUE(Initialise(aim));
        // The aim's own routine: the aiming base, then the pop-up.
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(aim, std::make_shared<bool>(false)));
        Tick(30);
        const auto path = aim->GetPath(warriorA);
        ASSERT_NE(path, nullptr);
        BlackboxManager::ClearBlackboxRoutine();
        ASSERT_TRUE(Run(std::make_shared<TaskSkillOrbdroneAttachExecute>(aldren, attach, path, warriorA->Get())));
        const std::vector<std::string> shown{"TutorialPopup Story/TutoBattleSelectOrbdrone", "TutorialPopup Story/TutoBattleVexilRevealLife"};
        EXPECT_EQ(StandInNotes::Notes({"TutorialPopup"}), first ? shown : std::vector<std::string>{});
        EXPECT_TRUE(story.tutoBattleSelectOrbdrone->isEnded);
        EXPECT_TRUE(story.tutoBattleVexilRevealLife->isEnded);
    }
    Cindral::Saves::SaveManager::Unload();
}

} // namespace OrbdroneSkillTests
