#include "tasks/RestoreFixture.h"

#include "framework/Triggers/IInitializable.h"
#include "framework/Triggers/IPreparable.h"
#include "framework/Triggers/ISetupable.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

namespace RestoreTests {
namespace {

using TaskObjectInitializeTest = RestoreFixture;

using Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize;

// A component that notes its set-up, preparation and initialisation under its object's name.
class Lifecycle : public Engine::Component,
                  public Brasswick::Triggers::ISetupable,
                  public Brasswick::Triggers::IPreparable,
                  public Brasswick::Triggers::IInitializable {
public:
    explicit Lifecycle(std::vector<std::string>& notes) : notes(&notes) {}
    void Setup() override { notes->push_back("setup " + GetGameObject()->Name()); }
    Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }
    void Prepare() override { notes->push_back("prepare " + GetGameObject()->Name()); }
    void Initialize() override { notes->push_back("initialize " + GetGameObject()->Name()); }

private:
    std::vector<std::string>* notes;
};

// What is tested: a new object is initialised as a whole, hidden parts included.
// Actions: initialise an object whose child is inactive and holds a grandchild, with a
// component on each.
// Expected: every component is set up, then prepared, in hierarchy order, before any is initialised.
TEST_F(TaskObjectInitializeTest, EveryComponentIsSetUpThenPreparedBeforeAnyIsInitialisedInactiveOnesIncluded)
{
    std::vector<std::string> notes;
    Engine::GameObject* root = scene->CreateGameObject("Unit");
    root->AddComponent<Lifecycle>(notes);
    Engine::GameObject* child = root->CreateChild("Model");
    child->SetActive(false);
    child->AddComponent<Lifecycle>(notes);
    child->CreateChild("Weapon")->AddComponent<Lifecycle>(notes);

    const std::vector<std::string> expected{"setup Unit",      "setup Model",      "setup Weapon",
                                            "prepare Unit",    "prepare Model",    "prepare Weapon",
                                            "initialize Unit", "initialize Model", "initialize Weapon"};
    ASSERT_TRUE(Run(std::make_shared<TaskObjectInitialize>(root)));
    EXPECT_EQ(notes, expected);

    // Built from a component, the task initialises that component's whole object.
    notes.clear();
    ASSERT_TRUE(Run(std::make_shared<TaskObjectInitialize>(root->GetComponent<Lifecycle>())));
    EXPECT_EQ(notes, expected);
}

// An object destroyed before the task runs is left alone.
TEST_F(TaskObjectInitializeTest, AnObjectGoneBeforeTheTaskRunsIsLeftAlone)
{
    std::vector<std::string> notes;
    Engine::GameObject* root = scene->CreateGameObject("Unit");
    root->AddComponent<Lifecycle>(notes);
    auto task = std::make_shared<TaskObjectInitialize>(root);
    Engine::GameObject::DestroyImmediate(root);

    ASSERT_TRUE(Run(task));

    EXPECT_TRUE(notes.empty());
}

} // namespace
} // namespace RestoreTests
