/*
 * Checks the object tree: finding children by path, sibling order, component lookups that skip
 * inactive objects, and activation through parents. The fixture registers Probe and loads the
 * TestHierarchy scene, whose first root serves as the starting point of each test in the fixture,
 * and the labels on the probes tell which component a lookup found. Probe's log and the Log
 * settings are static, so they are cleared after each test. A last test exercises the component
 * registry by itself.
 */
#include "Probe.h"
#include "SceneTestSupport.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Brasswick::Engine;
using SceneTests::Probe;

namespace {

class Marker : public Component {};

class GameObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetStderrEnabled(false);
        // Probe has to be registered before the load, as the scene's components are made by
        // registered name.
        app.Components().Register<Probe>("Probe");
        scene = app.Scenes().LoadScene("TestHierarchy");
        ASSERT_NE(scene, nullptr);
        world = scene->GetRootGameObjects()[0];
    }
    void TearDown() override
    {
        Log::Reset();
        Probe::log.clear();
    }
    std::vector<std::string> Labels(const std::vector<Probe*>& probes)
    {
        std::vector<std::string> labels;
        for (Probe* probe : probes) {
            labels.push_back(probe->label);
        }
        return labels;
    }

    Application app{SceneTests::ContentDir()};
    Scene* scene = nullptr;
    GameObject* world = nullptr;
};

TEST_F(GameObjects, ChildrenByNameAndPath)
{
    struct Case {
        const char* path;
        const char* found;  // null: none
    };
    // The path is followed one level at a time from world: "Leader" fails since it sits below
    // Squad, and an empty part, as in "Squad//Leader", matches nothing.
    const Case cases[] = {
        {"Squad", "Squad"},         {"Squad/Leader", "Leader"}, {"Squad/Hidden", "Hidden"},
        {"Squad/Nope", nullptr},    {"Leader", nullptr},        {"", nullptr},
        {"Squad//Leader", nullptr}, {"/Squad", nullptr},        {"Squad/Leader/", nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        GameObject* found = world->FindChild(test.path);
        if (test.found) {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->Name(), test.found);
        } else {
            EXPECT_EQ(found, nullptr);
        }
    }
}

TEST_F(GameObjects, SiblingIndexReordersChildren)
{
    GameObject* squad = world->FindChild("Squad");
    GameObject* third = squad->CreateChild("Third");
    EXPECT_EQ(third->SiblingIndex(), 2u);
    third->SetSiblingIndex(0);
    EXPECT_EQ(squad->GetChild(0), third);
    EXPECT_EQ(squad->GetChild(1)->Name(), "Leader");
    // 99 is past the end and is taken as the last place, index 2.
    third->SetSiblingIndex(99);
    EXPECT_EQ(squad->GetChild(2), third);
    // Roots count as siblings too, numbered within the scene.
    EXPECT_EQ(scene->GetRootGameObjects()[1]->SiblingIndex(), 1u);
}

TEST_F(GameObjects, ComponentLookupsRespectActiveObjects)
{
    GameObject* squad = world->FindChild("Squad");
    GameObject* hidden = world->FindChild("Squad/Hidden");
    EXPECT_EQ(world->GetComponentInChildren<Probe>()->label, "world");
    EXPECT_EQ(squad->GetComponentInChildren<Probe>()->label, "leader");
    EXPECT_EQ(Labels(world->GetComponentsInChildren<Probe>()), (std::vector<std::string>{"world", "leader"}));
    EXPECT_EQ(Labels(world->GetComponentsInChildren<Probe>(true)),
              (std::vector<std::string>{"world", "leader", "hidden"}));
    // Squad holds no probe of its own, so the search climbs to world.
    EXPECT_EQ(squad->GetComponentInParent<Probe>()->label, "world");
    EXPECT_EQ(hidden->GetComponentInParent<Probe>()->label, "world") << "an inactive object is skipped";
    EXPECT_EQ(hidden->GetComponentInParent<Probe>(true)->label, "hidden");
    // The search starts at hidden, which is itself inactive, so it finds nothing.
    EXPECT_EQ(hidden->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(world->GetComponent<Marker>(), nullptr);

    world->AddComponent<Marker>();
    world->AddComponent<Probe>("extra");
    EXPECT_EQ(Labels(world->GetComponents<Probe>()), (std::vector<std::string>{"world", "extra"}));
    EXPECT_NE(world->GetComponent<Component>(), nullptr);

    app.Scenes().CreateScene("Other")->CreateGameObject("O")->AddComponent<Probe>("other");
    // Disabled components count; objects that are inactive do not, unless asked.
    EXPECT_EQ(Labels(GameObject::FindObjectsOfType<Probe>()),
              (std::vector<std::string>{"world", "extra", "leader", "camera", "other"}));
    // The five above and the probe on Hidden.
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>(true).size(), 6u);
}

TEST_F(GameObjects, ActivationFollowsTheParentChain)
{
    GameObject* squad = world->FindChild("Squad");
    GameObject* leader = squad->FindChild("Leader");
    GameObject* hidden = squad->FindChild("Hidden");
    squad->SetActive(false);
    // Switching a parent off leaves the child's own flag alone; just its state in the hierarchy
    // changes.
    EXPECT_TRUE(leader->ActiveSelf());
    EXPECT_FALSE(leader->ActiveInHierarchy());
    EXPECT_FALSE(leader->GetComponent<Probe>()->IsActiveAndEnabled());
    squad->SetActive(true);
    EXPECT_TRUE(leader->ActiveInHierarchy());
    // Hidden has its own flag off, so turning Squad back on does not bring it up.
    EXPECT_FALSE(hidden->ActiveInHierarchy());

    // Moving under an inactive parent deactivates; a cycle is refused.
    leader->SetParent(hidden);
    EXPECT_FALSE(leader->ActiveInHierarchy());
    // By now leader is under hidden, hidden under squad and squad under world, so this would close
    // a loop; world stays a root.
    world->SetParent(leader);
    EXPECT_EQ(world->Parent(), nullptr);
}

TEST(ComponentRegistryNames, RejectsBadAndDuplicateNames)
{
    Log::SetStderrEnabled(false);
    ComponentRegistry registry;
    EXPECT_TRUE(registry.Register<Probe>("Probe"));
    EXPECT_FALSE(registry.Register<Probe>("Probe"));
    // Each of these is refused for its form, since none repeats the name registered above.
    const char* bad[] = {"", "has space", "../x", "a/b", "quote\""};
    for (const char* name : bad) {
        EXPECT_FALSE(registry.Register<Probe>(name)) << name;
    }
    EXPECT_TRUE(registry.Contains("Probe"));
    EXPECT_EQ(registry.Create("Nope"), nullptr);
    EXPECT_NE(registry.Create("Probe"), nullptr);
    Log::Reset();
}

} // namespace
