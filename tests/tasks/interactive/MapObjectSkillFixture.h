#pragma once

#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "support/LaneReader.h"
#include "support/LogCapture.h"

#include "entities/Generator.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableData.h"
#include "entities/EntityLife.h"
#include "entities/GeneratorDataBase.h"
#include "entities/NodeGenerator.h"
#include "entities/NodeGeneratorData.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "entities/NodeVexilTurretData.h"
#include "entities/VexilTurret.h"
#include "entities/VexilTurretCross.h"
#include "entities/VexilTurretCrossDataBase.h"
#include "entities/VexilTurretDataBase.h"
#include "framework/Libraries/VFXLibrary.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {

// The skill task battle with the shipped turrets and generator placed as a room places them:
// spawned from their shipped entity, initialised, and stood on their cell.
class MapObjectSkillFixture : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
        if (!effects) effects = scene->CreateGameObject("VFXLibrary")->AddComponent<Brasswick::Libraries::VFXLibrary>();
        effects->vexilPropDestroyed = "Effects/VFX/vexilPropDestroyed";
        Activate(drudge);
        Activate(warrior);
        Recorder().Clear();
    }
    void TearDown() override
    {
        placed.clear();
        SkillTaskBaseFixture::TearDown();
    }

    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    int Count(Brasswick::Engine::AudioCall::Kind kind, const std::string& path)
    {
        int found = 0;
        for (const auto& call : Recorder().Calls()) found += call.kind == kind && call.path == path ? 1 : 0;
        return found;
    }

    // The entity of the shipped definition, spawned, set up (`configure` may change its authored
    // fields first), initialised and placed on the cell, awake when asked.
    template <class E, class D>
    auto* Place(const std::string& definition, int x, int z, bool awake = true,
                                const std::function<void(E&)>& configure = {})
    {
        auto entity = std::make_shared<E>();
        entity->RefData(content.Named<D>(definition));
        if (configure) configure(*entity);
        auto routine = static_cast<Entities::IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app->Tick();
        placed.push_back(entity);
        auto* node = entity->GetNodeComponent();
        EXPECT_NE(node, nullptr) << definition;
        if (!node) return node;
        Brasswick::Engine::GameObject* object = node->GetGameObject();
        object->SetName(definition + " " + std::to_string(x) + "," + std::to_string(z));
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        ContentUnits::Place(*node, grid->GetNode(x, z));
        object->SetActive(true);
        app->Tick();
        if (awake) node->SetAwake(true);
        return node;
    }
    Entities::NodeVexilTurret* Turret(int x, int z, bool awake = true)
    {
        return Place<Entities::VexilTurret, Entities::VexilTurretDataBase>("VexilTurret_Default", x, z, awake);
    }
    // A cross turret with the sides of `sides` ("t", "r", "b", "l") switched on.
    Entities::NodeVexilTurretCross* Cross(int x, int z, const std::string& sides, bool awake = true)
    {
        return Place<Entities::VexilTurretCross, Entities::VexilTurretCrossDataBase>(
            "VexilTurretCross_Default", x, z, awake, [&](Entities::VexilTurretCross& entity) {
                entity.topIsActive = sides.find('t') != std::string::npos;
                entity.rightIsActive = sides.find('r') != std::string::npos;
                entity.bottomIsActive = sides.find('b') != std::string::npos;
                entity.leftIsActive = sides.find('l') != std::string::npos;
            });
    }
    Entities::NodeGenerator* Generator(int x, int z, bool awake = true)
    {
        return Place<Entities::Generator, Entities::GeneratorDataBase>("Generator_Default", x, z, awake);
    }
    // A unit in play, as the battle's start leaves it: found by the searches.
    template <class T>
    static T* Activate(T* unit)
    {
        if (auto* node = dynamic_cast<Entities::NodeControllable*>(unit)) {
            node->Record().isActive = true;
            node->RefreshSearch();
            // A troop's health is its battle's to give: a standing one here.
            Entities::EntityLife* life = node->GetLife();
            if (life && life->hp < 1) {
                life->hpMax = std::max(life->hpMax, 8);
                life->hp = life->hpMax;
            }
        }
        return unit;
    }
    // Moves a unit of the fixture to the cell.
    void Stand(Entities::INode& unit, int x, int z) { ContentUnits::Place(unit, grid->GetNode(x, z)); }

    // Runs the task on the task manager, then plays its steps out, reading them into `lanes`.
    bool RunRead(std::shared_ptr<Blackbox::Tasks::ITask> task, int frames = 1500)
    {
        const bool done = lanes.Run(*app, std::move(task), frames);
        for (int frame = 0; frame < 600; ++frame) lanes.Tick(*app);
        return done;
    }

    // The texts of the read steps of these classes, in order.
    std::vector<std::string> Read(const std::vector<std::string>& kinds) const { return lanes.TextsOf(kinds); }

    LaneReader lanes;
    std::vector<std::shared_ptr<Entities::IEntity>> placed;
};

} // namespace SkillTaskBaseTests
