/*
 * Checks typed component lookups against a plain dynamic_cast walk over the same object, so an
 * answer that was kept too long shows up as a difference. One test runs a list of changes on a
 * single object and compares lookups for eight types after each of them; the others look
 * components up from inside Awake and through parents, children and whole scenes. The walk reads
 * the object's component list afresh each time and so serves as the reference. Pointers are
 * compared by value, in order, which also covers the base-class adjustment for the interface type.
 */
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// A small family: a base, a derived type, an interface beside the base (so a lookup of it
// is a cross cast with a pointer adjustment), and a type that is both.
class Shape : public Component {};
class Square : public Shape {};
class ITarget {
public:
    virtual ~ITarget() = default;
    int mark = 0;
};
class Beacon : public Component, public ITarget {};
class Tower : public Square, public ITarget {};
// Absent is never added to an object, so its lookups have to keep answering with null and an empty
// list.
class Absent : public Component {};

// Casts each component in index order and keeps those that match. With Shape, Beacon, Tower and
// Square added in that order, T = Shape gives Shape, Tower and Square, and T = ITarget gives
// Beacon and Tower.
template <class T>
std::vector<T*> CastWalk(const GameObject& object)
{
    std::vector<T*> found;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (T* typed = dynamic_cast<T*>(object.GetComponentAt(i))) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T>
void ExpectSameAsCastWalk(const GameObject& object, const std::string& step, const char* type)
{
    // The walk runs once, before both rounds, since the object does not change between them.
    const std::vector<T*> expected = CastWalk<T>(object);
    // Twice: the first answer may be worked out, the second comes from what was kept.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object.GetComponent<T>(), expected.empty() ? nullptr : expected.front())
            << "after " << step << ", GetComponent<" << type << ">, round " << round;
        EXPECT_EQ(object.GetComponents<T>(), expected)
            << "after " << step << ", GetComponents<" << type << ">, round " << round;
    }
}

void ExpectEveryLookupSameAsCastWalk(const GameObject& object, const std::string& step)
{
    ExpectSameAsCastWalk<Component>(object, step, "Component");
    ExpectSameAsCastWalk<Shape>(object, step, "Shape");
    ExpectSameAsCastWalk<Square>(object, step, "Square");
    ExpectSameAsCastWalk<ITarget>(object, step, "ITarget");
    // A const request names a separate template instance, yet has to find the same components as
    // the plain one.
    ExpectSameAsCastWalk<const ITarget>(object, step, "const ITarget");
    ExpectSameAsCastWalk<Beacon>(object, step, "Beacon");
    ExpectSameAsCastWalk<Tower>(object, step, "Tower");
    ExpectSameAsCastWalk<Absent>(object, step, "Absent");
}

Component* At(GameObject& object, std::size_t index)
{
    return object.GetComponentAt(index);
}

struct Step {
    std::string what;
    std::function<void(GameObject&, Application&)> apply;
};

TEST(GameObjectLookups, AnswerAsTheCastWalkWhileComponentsComeAndGo)
{
    Log::SetStderrEnabled(false);
    Application app(std::filesystem::temp_directory_path());
    GameObject* object = app.Scenes().CreateScene("Lookups")->CreateGameObject("Object");

    // Order matters, as the steps work on one object and address components by index. After the
    // second Beacon the list is Shape, Beacon, Tower, Square, Beacon; removing index 0 leaves a
    // Beacon first, and that is the one the deferred destroy then takes.
    const std::vector<Step> steps = {
        {"nothing", [](GameObject&, Application&) {}},
        {"adding a Shape", [](GameObject& o, Application&) { o.AddComponent<Shape>(); }},
        {"adding a Beacon", [](GameObject& o, Application&) { o.AddComponent<Beacon>(); }},
        {"adding a Tower", [](GameObject& o, Application&) { o.AddComponent<Tower>(); }},
        {"adding a Square", [](GameObject& o, Application&) { o.AddComponent<Square>(); }},
        {"adding a second Beacon", [](GameObject& o, Application&) { o.AddComponent<Beacon>(); }},
        {"destroying the first Shape at once",
         [](GameObject& o, Application&) { GameObject::DestroyImmediate(At(o, 0)); }},
        {"a deferred destroy, before its frame",
         [](GameObject& o, Application&) { GameObject::Destroy(At(o, 0)); }},
        {"the frame that destroys it", [](GameObject&, Application& a) { a.Tick(); }},
        {"destroying the Tower at once",
         [](GameObject& o, Application&) { GameObject::DestroyImmediate(o.GetComponent<Tower>()); }},
        {"adding a Tower again", [](GameObject& o, Application&) { o.AddComponent<Tower>(); }},
        {"destroying every component at once",
         [](GameObject& o, Application&) {
             // Relies on ComponentCount dropping with each immediate destroy; taking the last one
             // avoids shifting the rest.
             while (o.ComponentCount() > 0) {
                 GameObject::DestroyImmediate(At(o, o.ComponentCount() - 1));
             }
         }},
        {"adding a Square again", [](GameObject& o, Application&) { o.AddComponent<Square>(); }},
    };
    for (const Step& step : steps) {
        step.apply(*object, app);
        ExpectEveryLookupSameAsCastWalk(*object, step.what);
    }
}

// Adds a Beacon from its Awake and looks both up at once, inside the callback.
class Spawner : public Component {
public:
    Spawner* selfSeen = nullptr;
    Beacon* beaconSeen = nullptr;

protected:
    void Awake() override
    {
        // The component has to be found on its object while its own Awake is still running.
        selfSeen = GetGameObject()->GetComponent<Spawner>();
        GetGameObject()->AddComponent<Beacon>();
        beaconSeen = GetGameObject()->GetComponent<Beacon>();
    }
};

TEST(GameObjectLookups, SeeComponentsAddedInsideCallbacks)
{
    Log::SetStderrEnabled(false);
    Application app(std::filesystem::temp_directory_path());
    GameObject* object = app.Scenes().CreateScene("Lookups")->CreateGameObject("Object");
    // Both lookups miss first, so a kept miss would hide the components added next.
    EXPECT_EQ(object->GetComponent<Spawner>(), nullptr);
    EXPECT_EQ(object->GetComponent<Beacon>(), nullptr);

    Spawner* spawner = object->AddComponent<Spawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->selfSeen, spawner);
    ASSERT_NE(spawner->beaconSeen, nullptr);
    EXPECT_EQ(object->GetComponent<Beacon>(), spawner->beaconSeen);
    // static_cast moves the pointer to the ITarget part of the Beacon, the address a lookup by
    // interface must return.
    EXPECT_EQ(object->GetComponent<ITarget>(), static_cast<ITarget*>(spawner->beaconSeen));
}

TEST(GameObjectLookups, HierarchyAndSceneWideLookupsFollowChanges)
{
    Log::SetStderrEnabled(false);
    Application app(std::filesystem::temp_directory_path());
    Scene* scene = app.Scenes().CreateScene("Lookups");
    GameObject* root = scene->CreateGameObject("Root");
    GameObject* child = root->CreateChild("Child");
    GameObject* grandchild = child->CreateChild("Grandchild");
    Beacon* deep = grandchild->AddComponent<Beacon>();

    EXPECT_EQ(root->GetComponentInChildren<ITarget>(), static_cast<ITarget*>(deep));
    // A Beacon is no Shape, and neither parent has a component yet.
    EXPECT_EQ(grandchild->GetComponentInParent<Shape>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectsOfType<ITarget>(), (std::vector<ITarget*>{deep}));

    Tower* near = child->AddComponent<Tower>();
    Shape* top = root->AddComponent<Shape>();
    EXPECT_EQ(root->GetComponentInChildren<ITarget>(), static_cast<ITarget*>(near));
    // Parent before child, although near was added after deep.
    EXPECT_EQ(root->GetComponentsInChildren<ITarget>(), (std::vector<ITarget*>{near, deep}));
    EXPECT_EQ(grandchild->GetComponentInParent<Shape>(), near);
    EXPECT_EQ(GameObject::FindObjectsOfType<Shape>(), (std::vector<Shape*>{top, near}));

    // Switching child off hides the grandchild with it, so both targets drop out unless inactive
    // objects are asked for.
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<ITarget>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<ITarget>(true), static_cast<ITarget*>(near));
    EXPECT_EQ(GameObject::FindObjectsOfType<ITarget>(), std::vector<ITarget*>{});
    EXPECT_EQ(GameObject::FindObjectsOfType<ITarget>(true), (std::vector<ITarget*>{near, deep}));
    child->SetActive(true);

    GameObject::DestroyImmediate(near);
    EXPECT_EQ(root->GetComponentInChildren<ITarget>(), static_cast<ITarget*>(deep));
    // With the Tower gone the climb passes child and reaches the Shape on the root.
    EXPECT_EQ(grandchild->GetComponentInParent<Shape>(), top);
    // This destroy is deferred, so the Beacon goes with its object in the Tick; deep must not be
    // followed after it.
    GameObject::Destroy(grandchild);
    app.Tick();
    EXPECT_EQ(root->GetComponentInChildren<ITarget>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectsOfType<ITarget>(true), std::vector<ITarget*>{});
}

} // namespace
