#pragma once

// The customisation window of the test scene over a campaign in the hub: its slots, a storage of
// three blueprint tiles (axe, rifle, helm), an item without equipment and the error line; the
// window is the hub's current one and the squad's first commander has energy to spare. The
// pointer is the event system's scripted one.

#include "hub/HubWidgetsFixture.h"

#include "hub/Blueprint.h"
#include "hub/ForgewrightData.h"
#include "hub/UIBlueprint.h"
#include "hub/UIEquipment.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdCustomizationSlot.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScriptedUIInput.h"
#include "saves/SaveDataStarholdTeam.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace HubTests {

namespace H = Cindral::Hub;
namespace Engine = Brasswick::Engine;

class EquipmentWidgetsTest : public SaveTests::HubWidgetsTest {
protected:
    EquipmentWidgetsTest()
    {
        H::UIStarhold::IsLocked(false);
        const auto testing = content.registry.Load(SceneTests::ContentDir() / "testing" / "equipment");
        EXPECT_TRUE(testing.Ok()) << (testing.errors.empty() ? std::string() : testing.errors.front());
        commander = std::dynamic_pointer_cast<H::ForgewrightData>(Record("Forgewright_Aldren"));
        if (commander) {
            for (int kind = 1; kind <= 13; ++kind) commander->RemoveCustomization(static_cast<H::SLOT>(kind));
            commander->augmentCapacity = 20;
            Hub().team->forgewrightsData.insert(Hub().team->forgewrightsData.begin(), commander);
        }
        // The hub's template slots as the shipped configuration sets them.
        EXPECT_NE(app->Scenes().LoadScene("TestHubEquipmentLibrary", Engine::LoadSceneMode::Additive), nullptr);
        scene = app->Scenes().LoadScene("TestHubWidgets", Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        Frames(2);
        window = At<H::UIStarholdWindowCustomization>("Customization");
        if (window) window->forgewrightIndex = 0;
        H::UIStarhold::currentWindow = window;
    }
    ~EquipmentWidgetsTest() override
    {
        H::UIStarhold::currentWindow = nullptr;
        H::UIStarhold::IsLocked(false);
        H::UIEquipment::OnBeganDrag.Clear();
        H::UIEquipment::OnBeingDrag.Clear();
        H::UIEquipment::OnStoppedDrag.Clear();
    }

    Engine::GameObject* Object(const std::string& path) const { return CanvasChild(scene, path); }
    template <class T>
    T* At(const std::string& path) const
    {
        Engine::GameObject* object = Object(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    H::UIStarholdCustomizationSlot* Slot(const char* name) const { return At<H::UIStarholdCustomizationSlot>("Customization/Slots/" + std::string(name)); }
    H::UIBlueprint* Tile(const char* name) const { return At<H::UIBlueprint>("Customization/Storage/" + std::string(name)); }

    // A fresh item of the blueprint's equipment, as the storage makes one, one frame on.
    H::UIEquipment* ItemOf(const char* blueprint)
    {
        auto* tile = Tile("TileRifle");
        if (tile) tile->Initialize(content.Named<H::Blueprint>(blueprint));
        H::UIEquipment* item = tile ? tile->GetEquipment() : nullptr;
        EXPECT_NE(item, nullptr) << blueprint;
        Frames(1);
        return item;
    }

    static glm::vec2 Centre(const Engine::GameObject* object)
    {
        const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
        return rect ? rect->ScreenRect().Center() : glm::vec2(0.0f);
    }
    Engine::ScriptedUIInput& Pointer() { return events->Scripted(); }
    void MoveTo(glm::vec2 at)
    {
        Pointer().MovePointer(at);
        Frames(1);
    }
    void Press()
    {
        Pointer().Press(0);
        Frames(1);
    }
    void Release()
    {
        Pointer().Release(0);
        Frames(1);
    }
    // Presses on `from`, moves to `to` in a few steps and lets go there.
    void DragFromTo(glm::vec2 from, glm::vec2 to)
    {
        MoveTo(from);
        Press();
        for (int step = 1; step <= 4; ++step) MoveTo(from + (to - from) * (static_cast<float>(step) / 4.0f));
        Release();
    }
    // Two quick clicks, after a pause so that earlier clicks do not count with them.
    void DoubleClick(glm::vec2 at)
    {
        MoveTo(at);
        TickSeconds(*app, 0.5f);
        for (int click = 0; click < 2; ++click) {
            Press();
            Release();
        }
    }

    Engine::Scene* scene = nullptr;
    H::UIStarholdWindowCustomization* window = nullptr;
    std::shared_ptr<H::ForgewrightData> commander;
};

} // namespace HubTests
