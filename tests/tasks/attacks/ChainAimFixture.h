#pragma once

// The aiming battle of SingleTargetAimFixture for the chain and circle aims: the shape library
// names the cone decal's template, so the aim draws its cone under the world HUD.

#include "tasks/attacks/SingleTargetAimFixture.h"

#include "framework/Libraries/ShapeLibrary.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDObject.h"
#include "ui/input/ControllerManager.h"

namespace SingleTargetAimTests {

using Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaPrepare;
using Controller = Cindral::Dungeon::UI::ControllerManager;

inline constexpr const char* kConeTemplate = "Decals/UnlitCone";

class ChainAimFixture : public SingleTargetAimFixture {
protected:
    void SetUp() override
    {
        SingleTargetAimFixture::SetUp();
        if (HasFatalFailure()) return;
        scene->CreateGameObject("ShapeLibrary")->AddComponent<Brasswick::Libraries::ShapeLibrary>()->prefabConeArea = kConeTemplate;
        // The world HUD's object layer, which the decal goes under.
        Brasswick::Engine::GameObject* layer = scene->CreateGameObject("HUDObjects");
        layer->GetTransform().SetParent(&Cindral::Dungeon::UI::HUDManager::HUDWorld()->GetGameObject()->GetTransform(), false);
        hudObjects = layer->AddComponent<Cindral::Dungeon::UI::HUDObject>();
    }
    void TearDown() override
    {
        Controller::SetOverrideControllerType(Controller::CONTROLLER_TYPE::MOUSE);
        SingleTargetAimFixture::TearDown();
    }

    std::shared_ptr<TaskSkillAttackSingleTargetChainConeAreaPrepare> ChainAim(const std::string& skillName)
    {
        return Aim<TaskSkillAttackSingleTargetChainConeAreaPrepare>(skillName);
    }

    Cindral::Dungeon::UI::HUDObject* hudObjects = nullptr;
};

} // namespace SingleTargetAimTests
