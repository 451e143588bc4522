#pragma once

// The battle of the attack tests: the action tests' battle (commander Aldren, a drudge of the
// player's, a warrior of the enemy's) with what an attack skill hands its attack: the target
// list, the resolved hit, a skill of the content set bound to its owner (with or without an
// item in a weapon slot), the attack built by the factory inside a task on a lane, the input
// device forced for the framing, model points, placed aim points and the events a unit hears.
//
//   auto attack = Build(*commander, Targets(commander, {warrior}), Skill("Sample Shot", *commander, SLOT::WEAPON_RIGHT));
//   attack->DefaultAttack(*attack->GetTargets(), std::nullopt, Landed(commander, warrior));
//   lanes.Record();

#include "support/BattleActionFixture.h"
#include "support/OneActionTask.h"

#include "actions/ActionINodeAttack.h"
#include "actions/ActionINodeAttackFactory.h"
#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/IEquipmentInfo.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "entities/INode.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/GameObject.h"
#include "grid/DamageConstant.h"
#include "grid/HitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "hub/SLOT.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace AttackTests {

using namespace BattleActionTests;
using Cindral::Dungeon::Actions::ActionINodeAttack;
using Cindral::Dungeon::Actions::ActionINodeAttackFactory;
using Cindral::Dungeon::Actions::IActionINodeAttack;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Hub::SLOT;
using CONTROLLER_TYPE = ControllerManager::CONTROLLER_TYPE;
using HIT_TYPE = Grids::DamageConstant::HIT_TYPE;
using EVENT = Entities::NodeConfig::EVENT;
using TRIGGER = Entities::NodeConfig::TRIGGER;
using TimelineConfig = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig;
using HitInfoPtr = ActionINodeAttack::HitInfoPtr;

class AttackFixture : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        if (HasFatalFailure()) return;
        // The mouse frames unless a test says otherwise.
        Device(CONTROLLER_TYPE::MOUSE);
    }

    void TearDown() override
    {
        for (const auto& [node, id] : listeners) node->RemoveOnEventTriggered(id);
        listeners.clear();
        ControllerManager::ResetForTests();
        BattleActionFixture::TearDown();
    }

    // Forces the input device the framing reads.
    static void Device(CONTROLLER_TYPE type) { ControllerManager::SetOverrideControllerType(type); }

    // The target list of one attack: one entry per target, the attacker as source; shared as
    // the skill shares it.
    static IActionINodeAttack::TargetInfos Targets(Entities::INodeSkillable* attacker,
                                                   std::initializer_list<Entities::INodeDestroyable*> targets)
    {
        auto list = std::make_shared<std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>>>();
        for (Entities::INodeDestroyable* target : targets) {
            list->push_back(std::make_shared<Grids::TargetDestroyableInfo>(attacker, target));
        }
        return list;
    }

    // A landed (or critical) hit, a dodged one (its HasHit false) and the empty hit a shot at a
    // dead target carries.
    static HitInfoPtr Landed(Entities::INodeSkillable* attacker, Entities::INodeDestroyable* target,
                             HIT_TYPE type = HIT_TYPE::HIT)
    {
        return std::make_shared<BattleHit>(attacker, target, type);
    }
    static HitInfoPtr Dodged(Entities::INodeSkillable* attacker, Entities::INodeDestroyable* target)
    {
        return std::make_shared<BattleHit>(attacker, target, HIT_TYPE::DODGE);
    }
    static HitInfoPtr Empty() { return Grids::HitInfo::EmptyHit(); }

    // A run-time skill of the content asset owned by `owner`, with no item (slot NONE) or with
    // an item equipped in `slot` (WEAPON_LEFT 9 or WEAPON_RIGHT 10). Kept for the test.
    Data::ISkill* Skill(const std::string& name, Entities::INodeSkillable& owner, std::optional<SLOT> slot = std::nullopt)
    {
        const auto asset = content.Named<Data::Skill>(name);
        EXPECT_NE(asset, nullptr) << "no skill asset named " << name;
        if (!asset) return nullptr;
        Data::IEquipment* equipment = nullptr;
        if (slot) {
            auto item = std::make_shared<Data::EquipmentInstance>(content.Named<Data::Equipment>("Ember Glaive"), false);
            item->GetInfo().Slot(*slot);
            equipment = item.get();
            items.push_back(std::move(item));
        }
        auto skill = std::make_shared<Data::SkillInstance>(asset, false);
        skill->Initialize(equipment, &owner);
        boundSkills.push_back(skill);
        return skill.get();
    }

    // The attack of one use of the skill, as an attack skill gets it: the factory added to a
    // task whose lane is `lane` (and `subLane` when given); null when the factory yields none.
    std::shared_ptr<ActionINodeAttack> Build(Entities::INode& attacker, IActionINodeAttack::TargetInfos targets,
                                             Data::ISkill* skill, LAYER lane = LAYER::CHARACTER_1,
                                             std::optional<SUB_LAYER> subLane = std::nullopt)
    {
        OneActionTask host(nullptr);
        host.SetStepLayer(lane);
        if (subLane) host.SetStepSubLayer(*subLane);
        std::shared_ptr<Blackbox::Actions::Action> factory =
            std::make_shared<ActionINodeAttackFactory>(&attacker, std::move(targets), skill);
        return std::dynamic_pointer_cast<ActionINodeAttack>(host.AddAction(std::move(factory)));
    }
    // The same, as the class the skill names (null when it is not one).
    template <class T>
    std::shared_ptr<T> BuildAs(Entities::INode& attacker, IActionINodeAttack::TargetInfos targets, Data::ISkill* skill,
                               LAYER lane = LAYER::CHARACTER_1, std::optional<SUB_LAYER> subLane = std::nullopt)
    {
        return std::dynamic_pointer_cast<T>(Build(attacker, std::move(targets), skill, lane, subLane));
    }

    // Gives the unit's model the named points (children of its renderer's object, at its
    // origin), so that a shot from one of them reads its name; a unit's model has none of the
    // weapon points by itself, and a shot from a missing point leaves from the model.
    static void AddModelPoints(Entities::INode& unit, std::initializer_list<const char*> names)
    {
        Brasswick::Rendering::NodeRenderer3D* renderer = unit.GetNodeRenderer();
        ASSERT_NE(renderer, nullptr);
        for (const char* name : names) renderer->GetGameObject()->CreateChild(name);
        renderer->RefreshPoints();
    }

    // Puts the attacker's centre at the origin and the targets' aim points where given (by
    // the aimed offset of each entry).
    static void Place(Entities::INode& attacker, const IActionINodeAttack::TargetInfos& targets,
                      const std::vector<glm::vec3>& aims)
    {
        Entities::Node* node = attacker.Get();
        node->SetPosition(node->GetPosition() - node->GetCenterPosition());
        ASSERT_EQ(LaneReader::Vector(attacker.GetCenterPosition()), "(0, 0, 0)");
        ASSERT_LE(aims.size(), targets->size());
        for (std::size_t i = 0; i < aims.size(); ++i) {
            auto& info = *(*targets)[i];
            info.targetRelativePoint = aims[i] - info.GetTarget()->GetPosition();
        }
    }

    // The node events raised on the unit from now on, in order (its listener goes at TearDown).
    std::vector<std::string>& Listen(Entities::INode& unit)
    {
        auto heard = std::make_shared<std::vector<std::string>>();
        Entities::Node* node = unit.Get();
        listeners.push_back({node, node->AddOnEventTriggered([heard](const std::string& name) { heard->push_back(name); })});
        hearings.push_back(heard);
        return *heard;
    }

    // The i-th character lane of the attack skills (the target of index i reacts there).
    static LAYER CharacterLane(int index) { return TimelineConfig::GetCharacterLayer(index); }

    // Plays `count` frames of the application (30 a second), reading the lanes as they fill.
    void Play(int count) { lanes.Frames(*app, count); }

    std::vector<std::pair<Entities::Node*, int>> listeners;
    std::vector<std::shared_ptr<std::vector<std::string>>> hearings;
    std::vector<std::shared_ptr<Data::EquipmentInstance>> items;
    std::vector<std::shared_ptr<Data::SkillInstance>> boundSkills;
};

} // namespace AttackTests
