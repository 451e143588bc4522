#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/exploration/RoomNodeAnimatorTrigger.h"
#include "tasks/exploration/RoomNodeAnimatorTriggerInitialize.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;

// The scene "TestRoomAnimatorTriggers": doors and a lamp whose animators follow the controller
// "Rooms/RoomDoor" (from "Shut", the triggers "Open", "Close" and "Awake_End" lead to "Opening",
// "Closing" and "Lit"). "GateOpen", "GateClose" (its door two levels down) and "Beacon" fire on
// creation, "Unlinked" has no animator; "VaultOpen" and the inactive "VaultSealed" fire when
// initialised.
class RoomAnimatorTriggerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        scene = app.Scenes().LoadScene("TestRoomAnimatorTriggers", Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(scene, nullptr) << error;
    }
    void TearDown() override { app.Shutdown(); }

    // An animator's first step only enters its entry state; transitions come from the second.
    void TwoFrames()
    {
        app.Tick();
        app.Tick();
    }

    Engine::GameObject* Root(const std::string& name) const
    {
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == name) return root;
        }
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    // The state of the animator at the path below the root, after the frame's animation step.
    std::string State(const std::string& root, const std::string& path) const
    {
        Engine::GameObject* object = Root(root)->FindChild(path);
        const auto* animator = object ? object->GetComponent<Engine::Animator>() : nullptr;
        return animator ? animator->CurrentStateName() : "(no animator)";
    }

    // Builds the scene text as a scene being loaded; the content error's text, or "" when it loads.
    std::string LoadError(const std::string& objects)
    {
        Engine::Scene staged("TestRoomTriggersBroken", &app.Scenes());
        try {
            Engine::ObjectBuilder(app.Components(), "TestRoomTriggersBroken")
                .BuildScene(nlohmann::json::parse(R"({"objects": [)" + objects + "]}"), staged);
        } catch (const Engine::ContentError& error) {
            return error.what();
        }
        return "";
    }

    LogCapture log;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
};

// What is tested: triggers fired when the component is made. Done: the scene loads and two
// frames run. Expected: each animator took the trigger named as the member, and no animator
// was asked for a name it does not know.
TEST_F(RoomAnimatorTriggerTest, OnCreationTheTriggerFiresByItsMemberName)
{
    EXPECT_EQ(Root("GateOpen")->GetComponent<RoomNodeAnimatorTrigger>()->trigger, Entities::NodeConfig::TRIGGER::Open);
    TwoFrames();
    const struct {
        const char* root;
        const char* animator;
        const char* state;
    } rows[] = {
        {"GateOpen", "Door", "Opening"},
        {"GateClose", "Frame/Door", "Closing"},
        {"Beacon", "Lamp", "Lit"},
        {"VaultOpen", "Door", "Shut"},
    };
    for (const auto& row : rows) EXPECT_EQ(State(row.root, row.animator), row.state) << row.root;
    EXPECT_EQ(Root("Unlinked")->GetComponent<RoomNodeAnimatorTrigger>()->refAnimator.Get(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0) << "an unknown trigger name would warn";
}

// What is tested: the initialising form fires only when the object initialisation reaches it,
// also on an object that is still inactive. Done: both vaults are initialised, the sealed one
// activated afterwards. Expected: each door took its trigger then, not at creation.
TEST_F(RoomAnimatorTriggerTest, TheInitializingFormFiresWhenInitialized)
{
    TwoFrames();
    ASSERT_EQ(State("VaultOpen", "Door"), "Shut");
    for (const char* name : {"VaultOpen", "VaultSealed"}) Tasks::TaskObjectInitialize::Initialize(*Root(name));
    Root("VaultSealed")->SetActive(true);
    TwoFrames();
    EXPECT_EQ(State("VaultOpen", "Door"), "Opening");
    EXPECT_EQ(State("VaultSealed", "Door"), "Closing");
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

// Content that names no trigger member or no animator stops the load with an error naming the
// field, for both forms.
TEST_F(RoomAnimatorTriggerTest, ATriggerOrAnimatorThatIsNotThereIsALoadErrorNamingTheField)
{
    const struct {
        const char* what;
        const char* fields;
        const char* field;
    } rows[] = {
        {"a name of no member", R"("refAnimator": "Door", "trigger": "Opened")", "trigger"},
        {"a member name in another case", R"("refAnimator": "Door", "trigger": "open")", "trigger"},
        {"a number instead of the name", R"("refAnimator": "Door", "trigger": 21)", "trigger"},
        {"a path to no object", R"("refAnimator": "Hinge", "trigger": "Open")", "refAnimator"},
        {"an object without animator", R"("refAnimator": "Plate", "trigger": "Open")", "refAnimator"},
    };
    for (const char* type : {"RoomNodeAnimatorTrigger", "RoomNodeAnimatorTriggerInitialize"}) {
        const auto gate = [type](const char* fields) {
            return std::string(R"({"name": "Gate", "components": [{"type": ")") + type + R"(", "fields": {)" + fields +
                   R"(}}], "children": [
                {"name": "Door", "components": [{"type": "Animator", "fields": {"controller": "Rooms/RoomDoor"}}]},
                {"name": "Plate"}]})";
        };
        EXPECT_EQ(LoadError(gate(R"("refAnimator": "Door", "trigger": "Open")")), "") << type << ": the sound form loads";
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(type) + ": " + row.what);
            const std::string error = LoadError(gate(row.fields));
            ASSERT_FALSE(error.empty()) << "accepted";
            EXPECT_NE(error.find("TestRoomTriggersBroken"), std::string::npos) << error;
            EXPECT_NE(error.find(row.field), std::string::npos) << error;
        }
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
