#pragma once

// The battle of the cognition tests: the skill-task battle (the drudge, a collector of no
// collecting kind, and the enemy warrior) with the player's commander Aldren at (4, 4), a second
// commander "Brenna" at (6, 4), the pylon "Pylon" (5 of at most 10 points, with its model) on
// (5, 4) between them, Aldren's drone "Drone" and a sect commander "Sect", all of the player's
// side. Each statistics event is noted as "OnCognitionCollected <collector> <source> <points>"
// among the stand-in notes, so its place in a sequence can be read; the steps are read from the
// real timeline (lanes).

#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "support/RoomObjects.h"
#include "tasks/LifeTaskFixture.h"

#include "entities/INodeHacker.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/KyrathiForgewright.h"
#include "entities/KyrathiForgewrightDataBase.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeTacticalPointVexilArchiveModel.h"
#include "platform/render/MeshRenderer.h"
#include "entities/Orbdrone.h"
#include "platform/render/Material.h"
#include "entities/OrbdroneDataBase.h"
#include "helpers/NodeName.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/UniqueId.h"
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"
#include "timelines/StepHUDTacticalPointBarShow.h"
#include "timelines/StepUICognitionPointsGain.h"

#include <memory>
#include <string>
#include <vector>

namespace CognitionTests {

using namespace LifeTaskTests;
using Buffs::Tasks::TaskINodeTacticalPointCollect;

// The sect's commander spawned in one routine: the test units run a spawn's own routine only,
// not one it nests.
class SectCommander : public Entities::KyrathiForgewright {
public:
    Brasswick::Engine::Routine Spawn() override { return Entity::Spawn(); }
};

class CognitionCollectFixture : public LifeTaskFixture {
protected:
    void SetUp() override
    {
        LifeTaskFixture::SetUp();
        if (HasFatalFailure()) return;
        second = dynamic_cast<Entities::NodeForgewright*>(units.Spawn<Entities::Forgewright>(
            *app, content.Named<Entities::ForgewrightDataBase>("Forgewright_Aldren"), "Brenna", grid->GetNode(6, 4), cindral));
        drone = units.Spawn<Entities::Orbdrone>(*app, content.Named<Entities::OrbdroneDataBase>("Orbdrone_Default"), "Drone",
                                                grid->GetNode(3, 6), cindral);
        sect = dynamic_cast<Entities::NodeKyrathiForgewright*>(units.Spawn<SectCommander>(
            *app, content.Named<Entities::KyrathiForgewrightDataBase>("KyrathiForgewright_Default"), "Sect",
            grid->GetNode(7, 7), cindral));
        ASSERT_TRUE(second && drone && sect);
        for (Entities::INodeControllable* unit : {static_cast<Entities::INodeControllable*>(drudge),
                                                   static_cast<Entities::INodeControllable*>(commander),
                                                   static_cast<Entities::INodeControllable*>(second),
                                                   static_cast<Entities::INodeControllable*>(sect)}) {
            unit->SetActive(true);
            unit->RefreshSearch();
        }
        Identify(*commander);
        drone->GetNodeOrbdroneData()->Owner(commander);
        ASSERT_EQ(drone->GetNodeOrbdroneData()->Owner(), commander);
        pylon = Pylon("Pylon", 5, 5, 4);
        side = Side(cindral);
        ASSERT_NE(side, nullptr);
        lanes.Describe<Timelines::StepHUDTacticalPointBarShow>([](const Timelines::StepHUDTacticalPointBarShow& step) {
            return step.GetNodeName() + " " + std::to_string(step.GetTacticalPoint());
        });
        lanes.Describe<Timelines::StepUICognitionPointsGain>([](const Timelines::StepUICognitionPointsGain& step) {
            const Entities::NodePlayer* of = step.GetSide();
            return (of ? of->GetGameObject()->Name() : std::string("none")) + " " + std::to_string(step.GetGain());
        });
        TaskINodeTacticalPointCollect::OnCognitionCollected.Add(Listener());
        // Listening from here: the application's start resets the log.
        log = std::make_unique<LogCapture>();
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        TaskINodeTacticalPointCollect::OnCognitionCollected.Remove(Listener());
        LifeTaskFixture::TearDown();
    }

    // An active pylon of `points` of at most 10 with its model, on cell (x, z); the model's
    // material glows at 0.5.
    Entities::NodeTacticalPointVexilArchive* Pylon(const std::string& name, int points, int x, int z)
    {
        auto* store = RoomObjects::Store(*scene, name, points);
        auto* model = store->GetGameObject()->CreateChild("Model")->AddComponent<Entities::NodeTacticalPointVexilArchiveModel>();
        // No material of its own to swap in: the renderer's copy glows or goes dark.
        auto* renderer = model->GetGameObject()->AddComponent<Brasswick::Engine::MeshRenderer>();
        renderer->SetSharedMaterial(Brasswick::Engine::Material::Create("Standard"));
        model->archive = renderer;
        renderer->GetMaterial()->SetFloat(kGlow, 0.5f);
        ContentUnits::Place(*store, grid->GetNode(x, z));
        store->RefreshSearch();
        return store;
    }

    // How bright the pylon's model glows: 1 lit, 0 dark; -1 without a model.
    static constexpr const char* kGlow = "_EmissionIntensity";
    static float Glow(const Entities::NodeTacticalPointVexilArchive& store)
    {
        const auto* model = store.Model();
        Brasswick::Engine::Renderer* renderer = model ? model->archive.Get() : nullptr;
        return renderer ? renderer->GetMaterial()->GetFloat(kGlow) : -1.0f;
    }
    static void Dim(const Entities::NodeTacticalPointVexilArchive& store)
    {
        const auto* model = store.Model();
        if (Brasswick::Engine::Renderer* renderer = model ? model->archive.Get() : nullptr) renderer->GetMaterial()->SetFloat(kGlow, 0.5f);
    }

    // A current save with every tutorial still to show and a gauge of `gaugeSize`.
    void UseSave(int gaugeSize)
    {
        UseSaveWithVexilLife(0);
        auto tech = Cindral::Saves::SaveDataStarholdTech::GetDefault();
        Cindral::Saves::SaveManager::Get()->dataStarhold->tech = tech;
        tech->cognitionBonusPoint = 0;
        tech->cognitionBonusPoint = gaugeSize - tech->GetCognitionGaugeSize();
        ASSERT_EQ(tech->GetCognitionGaugeSize(), gaugeSize);
    }

    int& Points(Entities::NodePlayer* of) { return of->GetNodePlayerData()->tacticalPoint; }

    // Runs the task to its end and lets its steps play (the collection's waits add up to 2 s).
    void RunAndPlay(std::shared_ptr<Blackbox::Tasks::ITask> task)
    {
        EXPECT_TRUE(lanes.Run(*app, std::move(task)));
        lanes.Frames(*app, 90);
    }

    std::string Center() const { return LaneReader::Vector(pylon->GetCenterPosition()); }

    void Heard(Entities::INodeHacker* collector, Entities::INodeTacticalPointCollectable* source, int points)
    {
        StandInCalls::Note("OnCognitionCollected " + Cindral::Config::NodeName::Of(collector) + " " +
                           Cindral::Config::NodeName::Of(source) + " " + std::to_string(points));
    }

    static Brasswick::Engine::Guid Identify(Entities::INode& node)
    {
        Entities::Node* grid = node.Get();
        Brasswick::Engine::GameObject* object = grid->GetGameObject();
        auto* id = object->GetComponent<Cindral::Saves::UniqueId>();
        if (id && !id->GetGuid().IsEmpty()) return id->GetGuid();
        if (!id) id = object->AddComponent<Cindral::Saves::UniqueId>();
        const auto guid = Brasswick::Engine::Guid::New();
        id->OverrideGuid(guid);
        Cindral::Config::Search::Nodes.Remove(grid);
        Cindral::Config::Search::Nodes.Add(grid);
        return guid;
    }

    Entities::NodeForgewright* second = nullptr;
    Entities::NodeOrbdrone* drone = nullptr;
    Entities::NodeKyrathiForgewright* sect = nullptr;
    Entities::NodeTacticalPointVexilArchive* pylon = nullptr;
    Entities::NodePlayer* side = nullptr;
    LaneReader lanes;
    std::unique_ptr<LogCapture> log;

private:
    Brasswick::Delegates::Delegate<Entities::INodeHacker*, Entities::INodeTacticalPointCollectable*, int> Listener()
    {
        return {this, &CognitionCollectFixture::Heard};
    }
};

} // namespace CognitionTests
