/*
 * Gives a test the scene a spawned NodeHUD needs and a record of what its elements were told.
 * Set-up registers the component kinds, builds the camera rig and the two HUD layers from
 * templates, and publishes them in the static fields of UIManager, BattleManager and
 * DungeonManager. Spawn then makes and initialises one entity on that scene, and the recording
 * elements append their calls to one shared journal, so the order can be read across elements.
 * Tear-down empties the statics again, because they outlive the fixture.
 */
#pragma once

#include "EntityTestSupport.h"

#include "entities/NodeHUD.h"
#include "framework/FrameworkTypes.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/EngineConfig.h"
#include "helpers/Search.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/IRoomItem.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "ui/hud/HUDElement.h"
#include "ui/UIContent.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

#include <string>
#include <vector>

namespace EntityTests {

// What the recording HUD elements saw, in order: "<call> <object name>".
inline std::vector<std::string> hudJournal;

// Stand-ins for the battle HUD's element kinds, which come later: they only record.
class TestHudLife : public Cindral::Dungeon::UI::HUDElement {
public:
    // An object named Life leaves the entry "Initialize Life", so a test can tell two elements of
    // the same kind apart.
    void Initialize() override { hudJournal.push_back("Initialize " + GetGameObject()->Name()); }
    void Hide() override {}
};

// It is a room item too, so the room's activation calls reach it as well as the HUD's Initialize.
class TestHudMarker : public Cindral::Dungeon::UI::HUDElement, public Cindral::Dungeon::Battle::IRoomItem {
public:
    void Initialize() override { hudJournal.push_back("Initialize " + GetGameObject()->Name()); }
    // The two activation steps leave separate entries, which lets a test check that this one came
    // before Activate.
    void BeforeActivate() override { hudJournal.push_back("BeforeActivate " + GetGameObject()->Name()); }
    void Activate() override { hudJournal.push_back("Activate " + GetGameObject()->Name()); }
    void Deactivate() override { hudJournal.push_back("Deactivate " + GetGameObject()->Name()); }
    void Hide() override {}
};

// The entity content with the interface and framework components, the recording elements, the
// real 3D view (rig and main camera) as battle and exploration view, and one HUD layer each.
class NodeHudFixture : public ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // Component kinds are registered before the first Instantiate, since templates name their
        // components by the registered text.
        ASSERT_TRUE(Cindral::Dungeon::UI::UIContent::RegisterComponents(app->Components()));
        ASSERT_TRUE(Brasswick::FrameworkTypes::RegisterComponents(app->Components()));
        ASSERT_TRUE(app->Components().Register<TestHudLife>("TestHudLife"));
        ASSERT_TRUE(app->Components().Register<TestHudMarker>("TestHudMarker"));
        // Search and EngineConfig hold static state, so it is emptied here and once more in
        // TearDown.
        Cindral::Config::Search::Clear();
        hudJournal.clear();
        Brasswick::Rendering::EngineConfig::Reset();
        Brasswick::Engine::GameObject* root = app->Scenes().Instantiate("Camera/Engine3DRoot");
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<Brasswick::Rendering::Engine3D>();
        ASSERT_NE(view->MainCamera(), nullptr);
        // The two HUD layers on a screen canvas of constant scale: canvas units are pixels.
        Brasswick::Engine::GameObject* layers = app->Scenes().Instantiate("Tests/NodeHud/HudLayers");
        ASSERT_NE(layers, nullptr);
        battleLayer = layers->FindChild("HudBattle")->GetComponent<Cindral::Dungeon::UI::UIHudContainer>();
        exploLayer = layers->FindChild("HudExplo")->GetComponent<Cindral::Dungeon::UI::UIHudContainer>();
        Cindral::Dungeon::UI::UIManager::containerHudBattle = battleLayer;
        Cindral::Dungeon::UI::UIManager::containerHudExplo = exploLayer;
        Cindral::Dungeon::Battle::BattleManager::engine3D = view;
        Cindral::Dungeon::Exploration::DungeonManager::engine3D = view;
    }

    void TearDown() override
    {
        // The statics are emptied before the base tear-down, so none of them still points at an
        // object while the scene goes away.
        Cindral::Dungeon::Battle::BattleManager::engine3D = nullptr;
        Cindral::Dungeon::Exploration::DungeonManager::engine3D = nullptr;
        Cindral::Dungeon::UI::UIManager::containerHudBattle.Reset();
        Cindral::Dungeon::UI::UIManager::containerHudExplo.Reset();
        ContentFixture::TearDown();
        Cindral::Config::Search::Clear();
        Brasswick::Rendering::EngineConfig::Reset();
    }

    // The template as a new entity, prepared and initialised as a spawned object is.
    template <class Hud>
    Hud* Spawn(const std::string& path, glm::vec3 position = glm::vec3(0.0f))
    {
        Brasswick::Engine::GameObject* object = app->Scenes().Instantiate(path);
        EXPECT_NE(object, nullptr) << path;
        // EXPECT_NE only reports, so this return is what keeps a failed template from being
        // dereferenced below.
        if (!object) return nullptr;
        // The place is set before initialisation, so components already find the entity where it
        // will stand.
        object->GetTransform().SetPosition(position);
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        Hud* hud = object->GetComponent<Hud>();
        EXPECT_NE(hud, nullptr) << path;
        return hud;
    }

    // A destroyed element keeps its place in the result: A, a destroyed one and C give "A",
    // "(gone)", "C".
    static std::vector<std::string> Names(const std::vector<Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::HUDElement>>& list)
    {
        std::vector<std::string> names;
        for (const auto& held : list) names.push_back(held ? held->GetGameObject()->Name() : "(gone)");
        return names;
    }

    // A HUD without an anchor counts as not shown.
    static bool Shown(const Cindral::Dungeon::Entities::NodeHUD& hud)
    {
        const Cindral::Dungeon::UI::UIHud* anchor = hud.uiHud.Get();
        return anchor && anchor->IsShown();
    }

    // These three are borrowed from the instantiated templates and are set in SetUp.
    Brasswick::Rendering::Engine3D* view = nullptr;
    Cindral::Dungeon::UI::UIHudContainer* battleLayer = nullptr;
    Cindral::Dungeon::UI::UIHudContainer* exploLayer = nullptr;
};

} // namespace EntityTests
