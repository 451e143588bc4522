#pragma once

// The report of a finished run, on the shipped hub scenes entered the way the hub state enters
// them (see ReturnSequenceFixture.h), played by hand instead of closed at once: a run of the
// first Sethnar mission whose objective pays 125, with three commanders, a troop record of three
// units, a pending record promising two blueprints, and enemy kills of a kind with a definition
// (score 10) and one without. The currency stored after each change is noted.

#include "ReturnSequenceFixture.h"

#include "data/Attribute.h"
#include "data/AttributeHPMax.h"
#include "entities/CindralLibrary.h"
#include "entities/DrudgeDataBase.h"
#include "entities/VexilsConfig.h"
#include "framework/Delegates/Delegate.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Blueprint.h"
#include "hub/ForgewrightInfo.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/MissionObjective.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardData.h"
#include "hub/StarholdConfig.h"
#include "saves/SaveDataStarholdTech.h"
#include "ui/input/ControllerManager.h"

#include <memory>
#include <optional>
#include <vector>

namespace ReturnSequenceTests {

using Cindral::Dungeon::UI::ControllerManager;
using KIND = Cindral::Dungeon::Entities::EntityDataBase::TYPE;

class ReportWindowTest : public ReturnSequenceTest {
protected:
    ReportWindowTest()
    {
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        Cindral::Scene::FmodExtensions::disable = false;
        cindral->vexilsConfig = content.Named<Cindral::Dungeon::Entities::VexilsConfig>("VexilsConfig_Default");
        EXPECT_NE(cindral->vexilsConfig, nullptr);
        Hub::StarholdConfig::OnResourceDataValueChanged.Add(onCurrency);
        Hub().Settings().NoctrineModifier(0);
        RegisterAllOf<Hub::Blueprint>();
        RegisterAllOf<Hub::ForgewrightInfo>();
        RegisterAllOf<Cindral::Dungeon::Entities::DrudgeDataBase>();
        // The UI library's life bar templates, as the shipped configuration names them.
        EXPECT_NE(Load("TestUILibraryDevices"), nullptr);
        // The commanders' identities (portraits), as the shipped library hands them out.
        for (const char* name : {"ForgewrightInfo_Ember", "ForgewrightInfo_Frost", "ForgewrightInfo_Moss"}) {
            cindral->forgewrightInfos.push_back(content.Named<Hub::ForgewrightInfo>(name));
            EXPECT_NE(cindral->forgewrightInfos.back(), nullptr) << name;
        }
        Hub().team->forgewrightsData = {Commander(), Commander(), Commander()};
        for (const char* name : {"Blueprint_SurgeAxe", "Blueprint_ArcRifle"}) {
            promised.push_back(content.Named<Hub::Blueprint>(name));
            EXPECT_NE(promised.back(), nullptr) << name;
        }
    }
    ~ReportWindowTest() override
    {
        if (keptRewards) content.Named<Hub::Mission>("Mission_Sethnar_01")->primaryObjective->rewards = *keptRewards;
        if (keptCost) content.Named<Cindral::Dungeon::Entities::DrudgeDataBase>("Troop_DrudgeWarden")->missionDeploymentCost = *keptCost;
        Hub::StarholdConfig::OnResourceDataValueChanged.Remove(onCurrency);
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        Cindral::Scene::FmodExtensions::disable = false;
    }

    static int LifeMax(Hub::ForgewrightData& commander)
    {
        return Cindral::Dungeon::Data::Attribute::ToInt(
            commander.attributes.GetValue<Cindral::Dungeon::Data::AttributeHPMax>());
    }

    // The paid run: the objective pays 125 (an empty entry and a blueprint beside it), `earned`
    // collected, a troop of cost 15 back full, at half and dead (12 + 8 + 0), three kills of a
    // kind scoring 10 and one of a kind without definition, each of the team's three commanders
    // back 10 below its maximum (-300). The mission's pending record promises both blueprints.
    std::shared_ptr<Hub::Deployment> PaidRun(MISSION_STATE state, int earned)
    {
        // The shipped mission and troop, changed for this test only (the save names them).
        auto mission = content.Named<Hub::Mission>("Mission_Sethnar_01");
        if (!keptRewards) keptRewards = mission->primaryObjective->rewards;
        auto currency = std::make_shared<Hub::MissionRewardData>();
        currency->SetCustomData(125);
        mission->primaryObjective->rewards = {nullptr, currency,
                                              std::make_shared<Hub::MissionRewardBlueprint>(promised.front())};
        auto record = std::make_shared<Hub::MissionData>(mission, MISSION_STATE::PENDING);
        record->blueprintRewards = promised;
        record->shipSkillRewards.clear();
        record->troopBlueprintRewards.clear();
        Hub().story->pendingMissions = {record};

        auto run = Run("Mission_Sethnar_01", state);
        run->mission = mission;
        run->dataEarned = earned;
        run->forgewrightResult.clear();
        for (const auto& commander : Hub().team->forgewrightsData) {
            run->forgewrightResult.push_back({commander, {LifeMax(*commander) - 10, false}});
        }
        auto warden = content.Named<Cindral::Dungeon::Entities::DrudgeDataBase>("Troop_DrudgeWarden");
        if (!keptCost) keptCost = warden->missionDeploymentCost;
        warden->missionDeploymentCost = 15;
        const int full = warden->life.GetRawMax(Cindral::Dungeon::Entities::EntityLife::TYPE::HEALTH);
        run->troopResult = {{Hub::EntityData::Create(warden), {{full, full / 2, 0}}}};
        run->stats->vexilsKilled = std::vector<KIND>{KIND::VEXIL_WARRIOR, KIND::VEXIL_MITE, KIND::VEXIL_WARRIOR,
                                                     KIND::VEXIL_WARRIOR};
        return run;
    }

    Hub::UIStarholdRewardWindow* Report() const
    {
        UIWindowManager* manager = Hub::UIStarholdWindow::Manager();
        return manager ? manager->GetWindow<Hub::UIStarholdRewardWindow>() : nullptr;
    }
    bool ReportOpen() const
    {
        UIWindowManager* manager = Hub::UIStarholdWindow::Manager();
        return manager && manager->Current() == Report() && Report() && Report()->IsOpen();
    }
    // Frames of `step` seconds until the predicate holds, at most `seconds` in all.
    template <class P>
    bool Until(P&& predicate, float seconds = 20.0f, float step = 0.05f)
    {
        for (float spent = 0.0f; spent < seconds; spent += step) {
            if (predicate()) return true;
            TickSeconds(*app, step);
        }
        return predicate();
    }
    // The hub entered with the run as the campaign's current one, until its report is open.
    Hub::UIStarholdRewardWindow* EnterOnReport(const std::shared_ptr<Hub::Deployment>& run)
    {
        Hub().currentDeployment = run;
        EnterHub();
        EXPECT_TRUE(Until([this] { return ReportOpen(); }));
        stored.clear();
        return Report();
    }

    // Both hub scenes unloaded; with `forget`, the autosaves of the visit too.
    void LeaveHub(bool forget = true)
    {
        app->Scenes().UnloadSceneAsync("StarholdGlobal");
        app->Scenes().UnloadSceneAsync("StarholdUITablet");
        TickFrames(*app, 2);
        if (!forget) return;
        for (const auto& state : Cindral::Saves::SaveManager::GetAutoSaveStates()) {
            Cindral::Saves::SaveManager::Delete(state);
        }
        saved = false;
    }

    std::vector<int> stored;
    Brasswick::Delegates::Delegate<int> onCurrency = [this](int) {
        stored.push_back(Hub::StarholdConfig::ResourceDataOwned());
    };
    std::vector<std::shared_ptr<Hub::Blueprint>> promised;
    std::optional<std::vector<std::shared_ptr<Hub::MissionReward>>> keptRewards;
    std::optional<int> keptCost;
};

} // namespace ReturnSequenceTests
