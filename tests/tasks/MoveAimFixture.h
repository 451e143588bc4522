#pragma once

// The sample battle of the skill bar (see SkillBarFixture.h) for the move rules and the move
// aiming: the commander Aldren on walking cell (10, 5) with its "Stride" move skill, an enemy
// warrior on (14, 5) and 5 points on the commander's side; a campaign whose extra-movement
// option each case sets; the commander's movement range and walked distance set per case.

#include "SkillBarFixture.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/IStep.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "data/Attribute.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/INodeSkillable.h"
#include "grid/BFSGridNode.h"
#include "grid/BFSGridNodeUtils.h"
#include "platform/util/Guid.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterGridNode.h"
#include "ui/input/InputInterpreterHUDNodeVexilPropsScan.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace MoveAimTests {

namespace Entities = Cindral::Dungeon::Entities;
namespace Data = Cindral::Dungeon::Data;
namespace Grids = Cindral::Dungeon::Grids;

class MoveAimFixture : public SkillBarTests::SkillBarFixture {
protected:
    void SetUp() override
    {
        SkillBarFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(Move(), nullptr) << "the commander has its move skill";
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "move");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        Campaign(1);
    }
    void TearDown() override
    {
        Cindral::Saves::SaveManager::Unload();
        SkillBarFixture::TearDown();
    }

    // A campaign whose extra moves cost `extraMovement` each (-1: rising by one per move; 0:
    // free, so the commander cannot use its side's points for moving).
    void Campaign(int extraMovement)
    {
        auto campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
        campaign->dataStarhold->settings->ExtraMovement(extraMovement);
        Cindral::Saves::SaveManager::Set(campaign);
    }
    Data::ISkill* Move(Entities::INodeSkillable* unit = nullptr) const
    {
        unit = unit ? unit : commander;
        return unit ? unit->GetSkills().GetSkillMove().get() : nullptr;
    }
    // The unit's movement range set to `range`, its move skill's walked distance and extra uses.
    void Metering(float range, float walked, int extraUses, Entities::INodeSkillable* unit = nullptr)
    {
        unit = unit ? unit : commander;
        if (rangeModifier) unit->GetAttributes().RemoveModifier(*rangeModifier);
        rangeModifier = Data::Attribute::CreateDefault<Data::AttributeMovementRangeMax>(Brasswick::Engine::Guid::New(), range);
        rangeModifier->SetType(Data::Attribute::TYPE::SET);
        unit->GetAttributes().AddModifier(*rangeModifier);
        Data::SkillData* data = Move(unit)->GetData();
        ASSERT_NE(data, nullptr);
        data->nbUse = walked;
        data->nbUseInTurn = extraUses;
    }
    // A walking flood from the unit's cell up to `distance`, as the move aiming floods.
    static std::unique_ptr<Grids::BFSGridNode> Flood(Entities::INodeSkillable* unit, float distance)
    {
        auto flood = std::make_unique<Grids::BFSGridNode>(unit->GetGridNode(), unit->GetSize(), false);
        flood->distance = distance;
        flood->AddConstraint(&Grids::BFSGridNodeUtils::ConstraintWalkable);
        flood->Calculate();
        return flood;
    }
    // A run-time skill of the content asset in the unit's set, enabled.
    Data::ISkill* GiveTo(Entities::INodeSkillable* unit, const std::string& name)
    {
        const auto asset = content.Named<Data::Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        if (!asset || !unit) return nullptr;
        auto skill = std::make_shared<Data::SkillInstance>(asset, false);
        skill->Initialize(nullptr, unit);
        unit->GetSkills().Add(skill);
        unit->GetSkills().Enable(skill);
        skills.push_back(skill);
        return skill.get();
    }
    GridNode* Cell(int x, int z) const { return walking->GetNode(x, z); }

    using Prepare = Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare;
    // The move aiming dispatched as the turn dispatches it, run until it waits for the player;
    // the steps it queued on the way are kept (Queued).
    std::shared_ptr<Prepare> Aim(int frames = 12)
    {
        auto aim = std::make_shared<Prepare>(commander);
        Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(
            Cindral::Dungeon::Blackbox::BlackboxManager::Execute(aim));
        Frames(frames);
        return aim;
    }
    // Frames of the task manager, keeping every step seen before it plays.
    void Frames(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            Keep();
            Frame();
        }
        Keep();
    }
    // Every step on the timeline not yet kept is kept.
    void Keep()
    {
        for (const auto& layer : Timeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) {
                for (const auto& step : subLayer->GetSteps()) {
                    if (std::find(seen.begin(), seen.end(), step) == seen.end()) seen.push_back(step);
                }
            }
        }
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Queued() const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& step : seen) {
            if (auto typed = std::dynamic_pointer_cast<T>(step)) found.push_back(typed);
        }
        return found;
    }

    template <class Interpreter>
    static Interpreter* Interpreted()
    {
        return Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextControlUnit, Interpreter>();
    }
    static Cindral::Dungeon::UI::InputInterpreterGridNode* Grid()
    {
        return Interpreted<Cindral::Dungeon::UI::InputInterpreterGridNode>();
    }
    // What the grid interpreter reports of a click on the cell: its hover, then its pick.
    static void ClickCell(Grids::GridNode* cell)
    {
        Grid()->OnHovered.Invoke(cell);
        Grid()->OnSelected.Invoke(cell);
    }
    static Cindral::Dungeon::UI::InputInterpreterUIBtnTouch* Buttons()
    {
        return Interpreted<Cindral::Dungeon::UI::InputInterpreterUIBtnTouch>();
    }
    static Cindral::Dungeon::UI::InputInterpreterHUDNodeVexilPropsScan* Scans()
    {
        return Interpreted<Cindral::Dungeon::UI::InputInterpreterHUDNodeVexilPropsScan>();
    }

    std::vector<std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep>> seen;

    std::shared_ptr<Data::AttributeMovementRangeMax> rangeModifier;
};

} // namespace MoveAimTests
