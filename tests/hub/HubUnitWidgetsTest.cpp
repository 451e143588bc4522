#include "../hub/HubWidgetsFixture.h"

#include "entities/DrudgeDataBase.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/UlmarothRobotDataBase.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/StarholdEntityPreviewer.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIStarholdDeployEntityPreview.h"
#include "hub/UIStarholdDeployEntitySelector.h"
#include "hub/UIStarholdDeployEntitySlot.h"
#include "hub/UIStarholdDeployForgewrightSlot.h"
#include "hub/UIStarholdDeployPreviewEntityInfo.h"
#include "hub/UIStarholdDeployTroopSelect.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarholdTeam.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Engine = Brasswick::Engine;
namespace H = Cindral::Hub;
using Cindral::Dungeon::Entities::EntityControllableDataBase;

// The scene that holds the unit preview and selection widgets, over a campaign in the hub.
class HubUnitWidgetsTest : public SaveTests::HubWidgetsTest {
protected:
    HubUnitWidgetsTest()
    {
        H::StarholdEntityPreviewer::previewObjectNumber = 0;
        scene = app->Scenes().LoadScene("TestHubUnitWidgets", Engine::LoadSceneMode::Additive);
        EXPECT_NE(scene, nullptr);
        Frames(2);
        root = Root("UnitWidgets");
        EXPECT_NE(root, nullptr);
    }

    Engine::GameObject* Root(const std::string& name) const
    {
        if (!scene) return nullptr;
        for (Engine::GameObject* object : scene->GetRootGameObjects()) {
            if (object->Name() == name) return object;
        }
        return nullptr;
    }
    template <class T>
    T* At(const std::string& path) const
    {
        Engine::GameObject* object = root ? root->FindChild(path) : nullptr;
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<T>() : nullptr;
    }
    std::string Text(const std::string& path) const
    {
        auto* label = At<Engine::Label>(path);
        return label ? label->Text() : std::string("<none>");
    }
    // The rows under the stats, as "NAME value".
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        Engine::GameObject* container = root->FindChild("Preview/Stats/Rows");
        for (std::size_t i = 0; container && i < container->ChildCount(); ++i) {
            Engine::GameObject* row = container->GetChild(i);
            rows.push_back(row->FindChild("Name")->GetComponent<Engine::Label>()->Text() + " "
                           + row->FindChild("Value")->GetComponent<Engine::Label>()->Text());
        }
        return rows;
    }
    static Engine::PointerEventData Click(Engine::PointerEventData::InputButton button)
    {
        Engine::PointerEventData data;
        data.button = button;
        return data;
    }

    Engine::Scene* scene = nullptr;
    Engine::GameObject* root = nullptr;
};

// What is tested: the drawer's texture window. Actions: drawers 200 × 100, 100 × 100, then one
// without height. Expected: (-0.5, 0, 2, 1), (0, 0, 1, 1), then the last window kept.
TEST_F(HubUnitWidgetsTest, TheDrawerShowsTheMiddleOfThePreviewAsWideAsItsAspect)
{
    auto* preview = At<H::UIStarholdDeployEntityPreview>("Preview");
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->Previewer(), nullptr);
    Engine::RawImage* drawer = preview->Drawer();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->GetTexture(), preview->Previewer()->GetRenderTexture());
    auto* rect = drawer->GetGameObject()->GetComponent<Engine::RectTransform>();
    struct Case {
        glm::vec2 size;
        glm::vec4 uv;
    };
    for (const Case& test : {Case{{200, 100}, {-0.5f, 0.0f, 2.0f, 1.0f}}, Case{{100, 100}, {0.0f, 0.0f, 1.0f, 1.0f}},
                             Case{{100, 0}, {0.0f, 0.0f, 1.0f, 1.0f}}}) {
        rect->SetSizeDelta(test.size);
        Frames(1);
        EXPECT_EQ(drawer->UvRect(), test.uv) << test.size.x << " x " << test.size.y;
    }
}

// What is tested: showing records. Actions: a troop, the same troop again, then a commander.
// Expected: the model spawned once for the same record and the rows left as they were; the
// rows read damage, critical with "%", movement in upper case; the info block shows a troop
// without portrait with "0", "0" and a full bar, a commander with its portrait, level, xp and
// a 0.7 bar.
TEST_F(HubUnitWidgetsTest, APreviewFillsItsInfoWidgetsOncePerRecord)
{
    auto* preview = At<H::UIStarholdDeployEntityPreview>("Preview");
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->Previewer(), nullptr);
    auto troop = Record("Troop_Drudge");
    ASSERT_NE(troop, nullptr);
    preview->SetEntityData(troop);
    Frames(1);
    Engine::ObjectRef<Engine::GameObject> model = preview->Previewer()->model;
    ASSERT_NE(model.Get(), nullptr);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rfind("DMG ", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1].rfind("CRIT ", 0), 0u) << rows[1];
    EXPECT_EQ(rows[1].back(), '%') << rows[1];
    EXPECT_EQ(rows[2].rfind("MOVE ", 0), 0u) << rows[2];
    EXPECT_FALSE(root->FindChild("Preview/Info/PortraitContainer")->ActiveSelf());
    EXPECT_EQ(Text("Preview/Info/Level"), "0");
    EXPECT_EQ(Text("Preview/Info/Experience"), "0");
    EXPECT_FLOAT_EQ(At<Engine::Image>("Preview/Info/ExperienceBar/Fill")->FillAmount(), 1.0f);
    EXPECT_EQ(Text("Preview/Info/Name"), troop->GetName());

    Engine::ObjectRef<Engine::GameObject> firstRow(root->FindChild("Preview/Stats/Rows")->GetChild(0));
    preview->SetEntityData(troop);
    Frames(1);
    EXPECT_EQ(preview->Previewer()->model.Get(), model.Get()) << "the same record keeps its model";
    EXPECT_NE(firstRow.Get(), nullptr) << "and its rows";

    auto commander = std::dynamic_pointer_cast<H::ForgewrightData>(Record("Forgewright_Aldren"));
    ASSERT_NE(commander, nullptr);
    commander->level = 3;
    commander->xp = 42;
    preview->SetEntityData(commander);
    Frames(1);
    EXPECT_EQ(model.Get(), nullptr) << "a new record replaces the model";
    EXPECT_TRUE(root->FindChild("Preview/Info/PortraitContainer")->ActiveSelf());
    EXPECT_EQ(Text("Preview/Info/Level"), "3");
    EXPECT_EQ(Text("Preview/Info/Experience"), "42");
    EXPECT_FLOAT_EQ(At<Engine::Image>("Preview/Info/ExperienceBar/Fill")->FillAmount(), 0.7f);
    EXPECT_EQ(preview->selectedEntity(), commander);
}

// What is tested: where the preview's own previewer stands and what its camera draws. Actions:
// show a drudge, one frame on. Expected: the previewer at its place far above the scene (not
// moved back to the origin when made), and its camera's view into its texture holds the model.
TEST_F(HubUnitWidgetsTest, ThePreviewCameraDrawsTheModelFarFromTheScene)
{
    auto* preview = At<H::UIStarholdDeployEntityPreview>("Preview");
    ASSERT_NE(preview, nullptr);
    H::StarholdEntityPreviewer* previewer = preview->Previewer();
    ASSERT_NE(previewer, nullptr);
    ASSERT_GE(previewer->Place(), 0);
    EXPECT_EQ(previewer->GetGameObject()->GetTransform().Position(),
              glm::vec3(static_cast<float>(previewer->Place()) * H::StarholdEntityPreviewer::kSpacing,
                        H::StarholdEntityPreviewer::kHeight, 0.0f));
    preview->SetEntityData(Record("Troop_Drudge"));
    Frames(2);
    ASSERT_NE(previewer->model.Get(), nullptr);
    std::size_t drawn = 0;
    for (const Engine::DrawList::View& view : app->Render().LastFrame().views) {
        if (!view.toTexture) continue;
        for (const Engine::DrawList::Item& item : view.items) {
            if (item.objectPath.find("EntityPreviewer/") != std::string::npos && item.triangles > 0) ++drawn;
        }
    }
    EXPECT_GT(drawn, 0u) << "the preview camera draws none of the model";
}

// What is tested: the robot troop's framing. Actions: show the robot, then a drudge.
// Expected: the camera at twice its base and the model at (-0.5, 0, -0.5), then back at its base.
TEST_F(HubUnitWidgetsTest, TheRobotIsFramedFromTwiceAsFar)
{
    auto* preview = At<H::UIStarholdDeployEntityPreview>("Preview");
    ASSERT_NE(preview, nullptr);
    H::StarholdEntityPreviewer* previewer = preview->Previewer();
    ASSERT_NE(previewer, nullptr);
    ASSERT_NE(previewer->previewCamera.Get(), nullptr);
    const glm::vec3 base = previewer->baseCameraPosition;
    EXPECT_NE(base, glm::vec3(0.0f));
    preview->SetEntityData(Record("Troop_UlmarothRobot"));
    Engine::Transform& lens = previewer->previewCamera->GetGameObject()->GetTransform();
    EXPECT_EQ(lens.LocalPosition(), base * 2.0f);
    ASSERT_NE(previewer->model.Get(), nullptr);
    EXPECT_EQ(previewer->model->GetTransform().LocalPosition(), glm::vec3(-0.5f, 0.0f, -0.5f));
    preview->SetEntityData(Record("Troop_Drudge"));
    EXPECT_EQ(lens.LocalPosition(), base);
}

// What is tested: the squad composer and its selector. Actions: two commander slots over a squad
// of one commander, two troop slots; click the filled commander slot; pick in the selector; click
// the empty one with every commander slotted. Expected: slots filled by index, the click empties
// the slot before the selector lists the commander; the pick fills the slot, answers once and
// hides the selector; offering nothing opens nothing; onAddTroop after every change.
TEST_F(HubUnitWidgetsTest, TheComposerFillsSlotsAndOffersWhatTheyMayTake)
{
    auto* composer = At<H::UIStarholdDeployTroopSelect>("Composer");
    ASSERT_NE(composer, nullptr);
    Cindral::Saves::SaveDataStarholdTeam& team = *Hub().team;
    auto aldren = std::dynamic_pointer_cast<H::ForgewrightData>(Record("Forgewright_Aldren"));
    ASSERT_NE(aldren, nullptr);
    team.forgewrightsData = {aldren};
    team.nbForgewrightSlots = 2;
    team.nbTroopSlots = 2;
    team.unlockedTroops = {content.Named<H::TroopBlueprint>("TroopBlueprint_Drudge")};
    int changes = 0;
    composer->onAddTroop.AddListener([&] { ++changes; });

    composer->Initialize();
    Frames(1);
    ASSERT_EQ(composer->forgewrightSlots.size(), 2u);
    ASSERT_EQ(composer->supportSlots.size(), 2u);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(composer->forgewrightSlots[0]->GetData(), aldren);
    EXPECT_EQ(composer->forgewrightSlots[1]->GetData(), nullptr);
    ASSERT_NE(composer->supportSlots[0]->GetData(), nullptr);
    EXPECT_EQ(composer->supportSlots[1]->GetData(), nullptr) << "one troop kind unlocked";
    EXPECT_EQ(composer->GetEntityToDeploy().size(), 2u);

    auto* selector = At<H::UIStarholdDeployEntitySelector>("Composer/Selector");
    ASSERT_NE(selector, nullptr);
    EXPECT_FALSE(selector->GetGameObject()->ActiveSelf());
    auto click = Click(Engine::PointerEventData::InputButton::Left);
    composer->forgewrightSlots[1]->OnPointerClick(click);
    EXPECT_FALSE(selector->GetGameObject()->ActiveSelf()) << "every commander slotted: nothing offered";
    EXPECT_EQ(changes, 5) << "the click's removal still counts";

    const int opened = log.Count(Engine::LogType::Log, {"Opening selector"});
    composer->forgewrightSlots[0]->OnPointerClick(click);
    EXPECT_EQ(composer->forgewrightSlots[0]->GetData(), nullptr) << "emptied before the selector opens";
    EXPECT_TRUE(selector->GetGameObject()->ActiveSelf());
    EXPECT_EQ(log.Count(Engine::LogType::Log, {"Opening selector"}), opened + 1);
    Frames(1);
    Engine::GameObject* list = root->FindChild("Composer/Selector/List");
    ASSERT_EQ(list->ChildCount(), 1u);
    EXPECT_EQ(list->GetChild(0)->FindChild("Name")->GetComponent<Engine::Label>()->Text(), aldren->GetName());

    const int before = changes;
    selector->OnSelected(aldren);
    EXPECT_EQ(composer->forgewrightSlots[0]->GetData(), aldren);
    EXPECT_EQ(changes, before + 1);
    TickSeconds(*app, 0.3f);
    EXPECT_FALSE(selector->GetGameObject()->ActiveSelf());
    EXPECT_EQ(composer->GetForgewrights(), (std::vector<std::shared_ptr<H::EntityData>>{aldren}));
}

// What is tested: a commander slot given a troop, and no save. Actions: populate a commander
// slot with a troop record; pop the selector without a save. Expected: a warning and the name
// without portrait; an empty selector that stays up.
TEST_F(HubUnitWidgetsTest, ACommanderSlotTakesATroopWithoutPortraitAndNoSaveListsNothing)
{
    Engine::GameObject* made = app->Scenes().Instantiate("UI/Hub/Deploy/ForgewrightSlot", root);
    ASSERT_NE(made, nullptr);
    auto* slot = made->GetComponent<H::UIStarholdDeployForgewrightSlot>();
    ASSERT_NE(slot, nullptr);
    auto troop = Record("Troop_Drudge");
    ASSERT_NE(troop, nullptr);
    slot->Populate(troop);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"UIStarholdDeployForgewrightSlot"}), 1);
    EXPECT_EQ(slot->EntityName()->Text(), troop->GetName());
    EXPECT_EQ(slot->Portrait()->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(slot->Portrait()->GetColor().a, 0.0f);

    auto* selector = At<H::UIStarholdDeployEntitySelector>("Composer/Selector");
    ASSERT_NE(selector, nullptr);
    Cindral::Saves::SaveManager::Unload();
    int answers = 0;
    selector->Pop({troop}, [&](const std::shared_ptr<H::EntityData>&) { ++answers; });
    Frames(1);
    EXPECT_TRUE(selector->GetGameObject()->ActiveSelf());
    EXPECT_EQ(root->FindChild("Composer/Selector/List")->ChildCount(), 0u);
}

} // namespace
