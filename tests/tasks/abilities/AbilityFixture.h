#pragma once

// The sample battle of the single-target aim (see tasks/attacks/SingleTargetAimFixture.h) for
// the abilities: the commander Aldren on (10, 5), active and with an identity of its own, with the skills of content/definitions/skills,
// the effect library's ability effects and the ally aim line. An ability is started as the
// player starts it: a control pass, then a click on the skill in the bar; one without a unit to
// choose is then used with the bar's execute command.

#include "tasks/attacks/SingleTargetAimFixture.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/SkillData.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/INodeControllable.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableData.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/Search.h"
#include "saves/UniqueId.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "support/MarkStepText.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/StepWait.h"
#include "helpers/NodeName.h"
#include "support/LaneReader.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepUISkillsHide.h"
#include "timelines/StepUISkillsRefresh.h"
#include "timelines/StepUITurnEntitiesRefresh.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"
#include "vfx/VFXDefensiveLine.h"
#include "ui/input/InputInterpreterINodeControllable.h"

#include <memory>
#include <string>
#include <vector>

namespace AbilityTests {

using namespace SingleTargetAimTests;
using TextInfo = Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow;

class AbilityFixture : public SingleTargetAimFixture {
protected:
    void SetUp() override
    {
        SingleTargetAimFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        ASSERT_NE(effects, nullptr);
        effects->genericBuffAdded = "Effects/VFX/genericBuffAdded";
        effects->heal = "Effects/VFX/heal";
        effects->healKyrathi = "Effects/VFX/healKyrathi";
        effects->repairSparks = "Effects/VFX/repairSparks";
        effects->defensiveLine = "Effects/VFX/defensiveLine";
        Brasswick::Libraries::HUDLibrary::Instance()->matLineAimTargetAlly = "Materials/HUD/LineAimTargetAlly";
        Activate(commander);
    }
    // In play: the side's searches of active units find it.
    static void Activate(Entities::INode* unit)
    {
        auto* node = dynamic_cast<Entities::NodeControllable*>(unit);
        if (!node) return;
        node->Record().isActive = true;
        node->RefreshSearch();
        // A unit of its own identity: protections name the unit they guard by it.
        Brasswick::Engine::GameObject* object = node->GetGameObject();
        auto* identity = object->GetComponent<Cindral::Saves::UniqueId>();
        if (!identity) identity = object->AddComponent<Cindral::Saves::UniqueId>();
        Cindral::Config::Search::Nodes.Remove(node->Get());
        identity->OverrideGuid(Brasswick::Engine::Guid::New());
        Cindral::Config::Search::Nodes.Add(node->Get());
        // A body point to be aimed at, as the unit's model carries one.
        if (Brasswick::Rendering::NodeRenderer3D* renderer = node->GetNodeRenderer()) {
            if (renderer->GetPoints("_HIT_").empty()) {
                renderer->GetGameObject()->CreateChild("POINT_HIT_Body")->GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
                renderer->RefreshPoints();
            }
        }
    }

    // The skill given to Aldren and its aim started from a control pass; the aim once it waits
    // for the player, its queued steps kept (kept) and played.
    template <class T>
    std::shared_ptr<T> Start(const std::string& skillName)
    {
        used = Give(skillName);
        if (!used || !Control()) return nullptr;
        PlayOut();
        kept.clear();
        StandInCalls::Clear();
        Recorder().Clear();
        Action()->OnBtnSkillPrepareClicked.Invoke(used, true);
        for (int frame = 0; frame < 4; ++frame) {
            Keep();
            Frame();
        }
        Keep();
        PlayOut();
        return BlackboxManager::GetSubTask<T>(false);
    }
    // The skill bar's execute command for the started skill.
    std::vector<Step> ExecuteFromBar()
    {
        return After([this] { Action()->OnBtnSkillExecuteClicked.Invoke(used, true); });
    }
    std::vector<Step> Pick(Entities::INodeControllable* unit)
    {
        return After([&] { ControllableUnits()->OnSelected.Invoke(unit); });
    }
    std::vector<Step> PressValidate()
    {
        return After([] { Buttons()->PressValidate(); });
    }

    Entities::NodeForgewright* Commander(const std::string& definition, const std::string& name, int x, int z)
    {
        auto found = content.Named<Entities::ForgewrightDataBase>(definition);
        EXPECT_NE(found, nullptr) << definition;
        auto* unit = dynamic_cast<Entities::NodeForgewright*>(Spawn<Entities::Forgewright>(found, name, x, z, cindral));
        Activate(unit);
        return unit;
    }
    Entities::INodeControllable* Drudge(const std::string& name, int x, int z)
    {
        auto found = content.Named<Entities::DrudgeDataBase>("Troop_Drudge");
        EXPECT_NE(found, nullptr);
        auto* unit = dynamic_cast<Entities::INodeControllable*>(Spawn<Entities::Drudge>(found, name, x, z, cindral));
        Activate(unit);
        return unit;
    }
    // A troop's life comes from the player's records, which the fixture has none of: the unit
    // gets a full life of its own, as one without counts as dead.
    static void GiveLife(Entities::INode* unit, int health = 8)
    {
        auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
        if (!destroyable || !destroyable->GetLife()) return;
        destroyable->GetLife()->SetMax(Entities::EntityLife::TYPE::HEALTH, health);
        destroyable->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, health);
    }
    // An item of the content carried by Aldren, its skills in his set and enabled.
    std::shared_ptr<Data::EquipmentInstance> Carry(const std::string& name)
    {
        auto asset = content.Named<Data::Equipment>(name);
        EXPECT_NE(asset, nullptr) << name;
        if (!asset) return nullptr;
        auto item = std::make_shared<Data::EquipmentInstance>(asset, false);
        item->Initialize(commander);
        commander->Record().equipments.Add(item);
        for (const auto& skill : item->GetAdditionalSkills()) {
            commander->Record().skills.Add(skill);
            commander->Record().skills.Enable(skill);
        }
        return item;
    }
    static void Wound(Entities::INodeDestroyable& unit, int missing)
    {
        auto* life = unit.GetLife();
        life->Set(Entities::EntityLife::TYPE::HEALTH, life->GetMax(Entities::EntityLife::TYPE::HEALTH) - missing);
    }
    static int Health(Entities::INodeDestroyable& unit) { return unit.GetLife()->Get(Entities::EntityLife::TYPE::HEALTH); }

    // The names of the buffs the unit holds, oldest first.
    static std::vector<std::string> Buffs(Entities::INodeBuffable& unit)
    {
        std::vector<std::string> names;
        for (const auto& buff : unit.GetBuffs().GetList()) names.push_back(buff->name);
        return names;
    }
    int Uses() const { return used && used->GetData() ? used->GetData()->nbUseTotal : -1; }

    // The steps as the tests read them, in queue order: a mark step
    // as MarkStepText reads it; "Text <unit>
    // <duration> | <line 1> | <health line> | <line 2> | <line 3>"; "Trigger <unit> <trigger>";
    // "Wait <seconds>"; "Sound <path> on <object>"; "Effect <object> at <point>"; "Line <object>";
    // "LookAt <unit>"; "Paid" for the turn list refresh that closes a payment; "StepUISkillsRefresh
    // <unit>" for the skill bar rebuilt.
    static std::vector<std::string> Shown(const std::vector<Step>& steps)
    {
        using namespace Cindral::Dungeon;
        std::vector<std::string> out;
        for (const auto& step : steps) {
            if (std::optional<std::string> mark = MarkStepText::Of(*step)) out.push_back(*mark);
            if (auto text = std::dynamic_pointer_cast<TextInfo>(step)) {
                std::string line = "Text " + text->GetNodeName() + " " + std::to_string(text->GetDuration()).substr(0, 4);
                for (const std::string* value : {&text->GetLine1(), &text->GetLineHealth(), &text->GetLine2(), &text->GetLine3()}) {
                    line += " | " + *value;
                }
                out.push_back(line);
            }
            if (auto trigger = std::dynamic_pointer_cast<Timelines::StepINodeAnimateState>(step)) {
                out.push_back("Trigger " + Cindral::Config::NodeName::Of(trigger->GetNode()) + " " +
                              Entities::NodeConfig::ToString(trigger->GetTrigger()));
            }
            // The skill bar's hide keeps a wait of its own; it is not a wait of the lane.
            auto wait = std::dynamic_pointer_cast<Blackbox::Steps::StepWait>(step);
            if (wait && !std::dynamic_pointer_cast<Timelines::StepUISkillsHide>(step)) {
                out.push_back("Wait " + LaneReader::Number(wait->GetSeconds()));
            }
            if (auto sound = std::dynamic_pointer_cast<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(step)) {
                const auto* target = sound->GetTarget();
                out.push_back("Sound " + sound->GetItem() + " on " + (target ? target->Name() : std::string("none")));
            }
            if (auto effect = std::dynamic_pointer_cast<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(step)) {
                const auto* vfx = effect->GetVfx();
                out.push_back("Effect " + (vfx ? vfx->GetGameObject()->Name() : std::string("none")) + " at " +
                              LaneReader::Vector(effect->GetOrigin()));
            }
            if (auto line = std::dynamic_pointer_cast<Blackbox::Steps::StepVFXPlay<Effects::VFXDefensiveLine>>(step)) {
                const auto* vfx = line->GetVfx();
                out.push_back("Line " + (vfx ? vfx->GetGameObject()->Name() : std::string("none")));
            }
            if (auto turn = std::dynamic_pointer_cast<Timelines::StepINodeLookAt>(step)) out.push_back("LookAt " + turn->GetNodeName());
            if (std::dynamic_pointer_cast<Timelines::StepUITurnEntitiesRefresh>(step)) out.push_back("Paid");
            if (auto bar = std::dynamic_pointer_cast<Timelines::StepUISkillsRefresh>(step)) {
                out.push_back("StepUISkillsRefresh " + bar->GetUnitName());
            }
        }
        return out;
    }
    // The position of the first entry that starts with the prefix; -1 when none does.
    static int IndexOf(const std::vector<std::string>& shown, const std::string& prefix)
    {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        }
        return -1;
    }

    static Cindral::Dungeon::UI::InputInterpreterINodeControllable* ControllableUnits()
    {
        return InputManager::Get<Cindral::Dungeon::UI::InputContextControlSkill, Cindral::Dungeon::UI::InputInterpreterINodeControllable>();
    }

    Data::ISkill* used = nullptr;
};

} // namespace AbilityTests
