#pragma once

// The turn-order bar's stage: the skill buttons' battle (commander Aldren of the shipped content
// on the player's side, recorded audio, English) with a drudge beside it, a vexil warrior, and a
// second drudge waiting outside the battle (so the reinforcement may act); the test UI library
// (life bar templates per device) and the mission interface "DungeonUITablet" with its turn
// order bar and turn banner.

#include "ui/battle/SkillButtonFixture.h"

#include "blackbox/BlackboxManager.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "platform/scene/Scene.h"
#include "support/AppTicks.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityVexilActivity.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/battle/UITurn.h"
#include "ui/battle/UITurnEntities.h"
#include "ui/battle/UITurnEntityInfo.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIManager.h"

namespace TurnOrderTests {

namespace Battle = Cindral::Dungeon::Battle;
namespace Entities = Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::UI::ControllerManager;
using Cindral::Dungeon::UI::UIManager;
using Cindral::Dungeon::UI::UITurn;
using Cindral::Dungeon::UI::UITurnEntities;
using Cindral::Dungeon::UI::UITurnEntityInfo;
using Entry = std::shared_ptr<Battle::ITurnEntity>;
using Entries = std::vector<Entry>;
using Cindral::Dungeon::Exploration::DungeonManager;
using SkillButtonTests::Names;

class TurnOrderFixture : public SkillButtonTests::SkillButtonFixture {
protected:
    void SetUp() override
    {
        SkillButtonFixture::SetUp();
        if (HasFatalFailure()) return;
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        auto drudgeData = content.Named<Entities::DrudgeDataBase>("Troop_Drudge");
        ASSERT_NE(drudgeData, nullptr);
        drudge = Spawn<Entities::Drudge>(drudgeData, "Drudge", 12, 5, cindral);
        waiting = Spawn<Entities::Drudge>(drudgeData, "Waiting drudge", 14, 5, cindral);
        warrior = Warrior("Warrior", 20, 5);
        ASSERT_TRUE(drudge && waiting && warrior);
        auto* waitingPlayable = dynamic_cast<Entities::INodePlayable*>(waiting);
        ASSERT_NE(waitingPlayable, nullptr);
        waiting->SetActive(false);
        auto* waitingLife = dynamic_cast<Entities::INodeDestroyable*>(waiting)->GetLife();
        ASSERT_NE(waitingLife, nullptr);
        waitingLife->Set(Entities::EntityLife::TYPE::HEALTH, 5);
        // The enemy's side node: its units are the ones the player must scan.
        auto* enemySide = scene->CreateGameObject("Side Vexil")->AddComponent<Entities::NodePlayer>();
        enemySide->GetNodePlayerData()->player = vexil;
        DungeonManager::players.push_back(enemySide);
        DungeonManager::AddCindralPlayable(waitingPlayable);
        ASSERT_NE(app->Scenes().LoadScene("TestUILibraryDevices", Engine::LoadSceneMode::Additive), nullptr);
        app->Tick();
        ASSERT_NE(app->Scenes().LoadScene("DungeonUITablet", Engine::LoadSceneMode::Additive), nullptr);
        app->Tick();
        bar = UIManager::GetUI<UITurnEntities>();
        banner = UIManager::GetUI<UITurn>();
        ASSERT_TRUE(bar && banner);
        // The screens start hidden; the tests look at the bar and the banner themselves.
        for (Engine::GameObject* at = bar->GetGameObject()->Parent(); at; at = at->Parent()) at->SetActive(true);
        bar->Show();
        app->Tick();
        ASSERT_EQ(bar->GetUiTurnEntitiesCount(), 8);
        Recorder().Clear();
        log.entries.clear();
    }

    void TearDown() override
    {
        DungeonManager::cindralPlayables.clear();
        DungeonManager::mission = nullptr;
        Brasswick::Sound::SoundLibrary::attached.Reset();
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        SkillButtonFixture::TearDown();
    }

    // A unit entry of the given initiative.
    static std::shared_ptr<Battle::TurnEntityControllable> UnitEntry(Entities::INodeControllable* unit, int initiative,
                                                                     bool executed = false)
    {
        auto entry = std::make_shared<Battle::TurnEntityControllable>(unit);
        entry->SetInitiative(initiative);
        entry->IsExecuted(executed);
        return entry;
    }
    static std::shared_ptr<Battle::TurnEntityControllable> Delayed(Entities::INodeControllable* unit, int initiative, int index)
    {
        auto entry = UnitEntry(unit, initiative);
        entry->IsDelayed(true);
        entry->DelayIndex(index);
        return entry;
    }

    // Every slot in display order.
    std::vector<UITurnEntityInfo*> Slots() const
    {
        std::vector<UITurnEntityInfo*> slots{bar->GetFirstTurnEnity()};
        for (UITurnEntityInfo* slot : bar->GetTurnEntities()) slots.push_back(slot);
        return slots;
    }
    // What each slot shows: "activity", "reinforcement", the unit's object name, "" when empty.
    static std::string Shown(const UITurnEntityInfo& slot)
    {
        using STATE = UITurnEntityInfo::STATE;
        switch (slot.State()) {
        case STATE::VEXIL_ACTIVITY: return "activity";
        case STATE::REINFORCEMENT: return "reinforcement";
        case STATE::UNIT_1:
        case STATE::UNIT_2: return slot.NodeControllable() ? slot.NodeControllable()->Get()->GetGameObject()->Name() : "?";
        case STATE::NONE: return "";
        }
        return "?";
    }
    Names Shown() const
    {
        Names shown;
        for (UITurnEntityInfo* slot : Slots()) shown.push_back(Shown(*slot));
        return shown;
    }
    static bool Active(const Engine::Component* part) { return part && part->GetGameObject()->ActiveInHierarchy(); }
    static bool Active(const Engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

    void Seconds(float seconds) { TickSeconds(*app, seconds); }

    UITurnEntities* bar = nullptr;
    UITurn* banner = nullptr;
    Entities::INodeControllable* drudge = nullptr;
    Entities::INodeControllable* waiting = nullptr;
    Entities::INodeControllable* warrior = nullptr;
};

} // namespace TurnOrderTests
