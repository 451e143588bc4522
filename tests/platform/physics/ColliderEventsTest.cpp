/*
 * Drives pointer and contact events through whole application frames and compares what the objects
 * heard, in order. Listener components write to one shared journal; Frame empties it, ticks the
 * app once and returns a copy, so each step sees only its own events. ColliderEventsTest installs
 * a scripted pointer over a 200 x 100 screen with a main camera at z -10, while the last test sets
 * no pointer source and clicks through the input devices instead.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/ColliderPointer.h"
#include "platform/physics/Contact.h"
#include "platform/physics/IContactHandler.h"
#include "platform/physics/IMouseHandler.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/ScriptedPointer.h"
#include "platform/render/Camera.h"
#include "platform/window/Screen.h"

#include <string>
#include <vector>

namespace PhysicsTests {

namespace {

// Writes every event it hears into a shared journal, prefixed with its object's name.
class Listener : public Component, public IMouseHandler, public IContactHandler {
public:
    // Not owned, and used by Note without a check, so it must be set before the first event
    // arrives; Listen does so right after adding the component.
    std::vector<std::string>* journal = nullptr;
    bool destroyOnDown = false;

    void OnMouseEnter() override { Note("enter"); }
    void OnMouseExit() override { Note("exit"); }
    void OnMouseDown() override
    {
        Note("down");
        // This may take the listener with it, so the note is written first and no member is
        // touched afterwards.
        if (destroyOnDown) GameObject::DestroyImmediate(GetGameObject());
    }
    void OnMouseUp() override { Note("up"); }
    void OnMouseUpAsButton() override { Note("click"); }
    void OnContactEnter(const Contact& contact) override
    {
        Note("touch " + contact.other->GetGameObject()->Name());
        points.push_back(contact.points.at(0));
    }
    std::vector<glm::vec3> points;

private:
    void Note(const std::string& what) { journal->push_back(GetGameObject()->Name() + " " + what); }
};

class ColliderEventsTest : public PhysicsFixture {
protected:
    ColliderEventsTest()
    {
        Screen::SetResolution(200, 100, false);
        GameObject* eye = Place("Eye", {0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->isMain = true;
        World().Pointer().SetSource(&pointer);
    }
    // The scripted pointer is a member of this class and is destroyed before the base fixture, so
    // the world has to let go of it here.
    ~ColliderEventsTest() override { World().Pointer().SetSource(nullptr); }

    Listener* Listen(Collider* collider)
    {
        auto* listener = collider->GetGameObject()->AddComponent<Listener>();
        listener->journal = &journal;
        return listener;
    }
    // Moves or presses, runs a frame, and returns what was heard in it.
    std::vector<std::string> Frame()
    {
        journal.clear();
        app->Tick();
        return journal;
    }
    using Events = std::vector<std::string>;

    ScriptedPointer pointer;
    Camera* camera = nullptr;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(ColliderEventsTest, PointerEntersPressesClicksAndLeaves)
{
    // The screen centre (100, 50) looks down +z; (150, 50) looks to the right.
    Listen(Box("Crate", {0, 0, 0}, glm::vec3(2.0f)));
    // Stands on the same line of sight as the crate, but further off; its listener must stay
    // silent in every step.
    Listen(Box("Behind", {0, 0, 5}, glm::vec3(6.0f)));
    Listen(Box("Right", {6, 0, 0}, glm::vec3(2.0f)));

    const glm::vec2 center{100, 50}, right{150, 50}, sky{100, 99};
    struct Step {
        const char* name;
        glm::vec2 position;
        int button;  // 1 press, -1 release
        Events heard;
    };
    const Step steps[] = {
        {"over the crate (the nearer one)", center, 0, {"Crate enter"}},
        {"staying there", center, 0, {}},
        {"press", center, 1, {"Crate down"}},
        {"release over it: a click", center, -1, {"Crate up", "Crate click"}},
        {"press, then drag off", center, 1, {"Crate down"}},
        {"onto the other box", right, 0, {"Crate exit", "Right enter"}},
        {"release there: no click, the crate hears the up", right, -1, {"Crate up"}},
        {"to empty sky", sky, 0, {"Right exit"}},
        {"a press on nothing", sky, 1, {}},
        {"back over the crate while held", center, 0, {"Crate enter"}},
        {"a release that began elsewhere", center, -1, {}},
    };
    // The steps build on each other: hover and the held button carry over from one to the next, so
    // their order matters. The release over "Right", for example, is heard by the crate because
    // the press two steps earlier landed there.
    for (const Step& step : steps) {
        pointer.MoveTo(step.position);
        if (step.button > 0) pointer.Press();
        if (step.button < 0) pointer.Release();
        EXPECT_EQ(Frame(), step.heard) << step.name;
    }

    // Without a main camera nothing is under the pointer.
    camera->isMain = false;
    // The pointer has not moved since the last step, so losing the camera is what makes the crate
    // hear an exit.
    EXPECT_EQ(Frame(), (Events{"Crate exit"}));
}

TEST_F(ColliderEventsTest, PointerSurvivesAHandlerThatDestroysItsObject)
{
    Listen(Box("Crate", {0, 0, 0}, glm::vec3(2.0f)))->destroyOnDown = true;
    pointer.MoveTo({100, 50});
    EXPECT_EQ(Frame(), (Events{"Crate enter"}));
    pointer.Press();
    EXPECT_EQ(Frame(), (Events{"Crate down"}));
    // The handler ran in the middle of the pointer's own update, so both references must be
    // cleared or they would dangle. The release below then has nobody to tell.
    EXPECT_EQ(World().Pointer().Hovered(), nullptr);
    EXPECT_EQ(World().Pointer().Pressed(), nullptr);
    pointer.Release();
    EXPECT_EQ(Frame(), (Events{}));
}

TEST_F(ColliderEventsTest, ContactBeginsOnceWhenAMovingColliderTouches)
{
    // Takes the scripted pointer out, so that it cannot add enter and exit lines among the
    // contacts.
    World().Pointer().SetSource(nullptr);
    SphereCollider* ball = Sphere("Ball", {-3, 0, 0}, 0.5f);
    auto* body = ball->GetGameObject()->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    Listener* ballEars = Listen(ball);
    Listener* wallEars = Listen(Box("Wall", {0, 0, 0}, {1, 4, 4}));
    Listen(Box("Post", {0, 0, -3}, {1, 1, 1}));
    BoxCollider* ghost = Box("Ghost", {-1, 0, 0}, {0.5f, 0.5f, 0.5f});
    ghost->SetTrigger(true);
    Listen(ghost);

    struct Step {
        const char* name;
        glm::vec3 ballAt;
        Events heard;
    };
    // The ball's radius is 0.5 and the wall's face is at x -0.5, so at x -1.0 they just meet. In
    // the last step the post's corner is at x -0.5, z -2.5, which is 0.35 away on both axes: about
    // 0.495 in all, barely inside the radius. The wall counts again there because the step before
    // had ended the first contact.
    const Step steps[] = {
        {"apart", {-3, 0, 0}, {}},
        {"through the trigger: nothing", {-1.2f, 0, 0}, {}},
        {"touching the wall's face", {-1.0f, 0, 0}, {"Ball touch Wall", "Wall touch Ball"}},
        {"still touching", {-0.8f, 0, 0}, {}},
        {"apart again", {-2, 0, 0}, {}},
        {"against the wall and the post's corner", {-0.85f, 0, -2.15f}, {"Ball touch Wall", "Wall touch Ball",
                                                                         "Ball touch Post", "Post touch Ball"}},
    };
    for (const Step& step : steps) {
        ball->GetTransform()->SetPosition(step.ballAt);
        EXPECT_EQ(Frame(), step.heard) << step.name;
    }
    // One point for each beginning: the first touch and the return after "apart again". The step
    // that stayed in contact added none.
    ASSERT_EQ(wallEars->points.size(), 2u);
    EXPECT_NEAR(wallEars->points[0].x, -0.5f, 1e-5f);
    EXPECT_EQ(ballEars->points[0], wallEars->points[0]);

    // Two colliders without bodies never touch, however they overlap.
    GameObject::DestroyImmediate(ball->GetGameObject());
    // Overlaps the wall, whose listener would write a line if this counted as a contact; the ball,
    // which had the body, is gone by now.
    Box("Static", {0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(Frame(), Events{});
}

} // namespace PhysicsTests

namespace PhysicsTests {

// With no pointer set by hand, the colliders answer the mouse: a scripted click through the
// input devices reaches the box under it.
TEST_F(PhysicsFixture, TheMouseIsThePointerOfColliders)
{
    Screen::SetResolution(200, 100, false);
    Camera* camera = Place("Eye", {0, 0, -10})->AddComponent<Camera>();
    camera->isMain = true;
    std::vector<std::string> journal;
    auto* listener = Box("Crate", {0, 0, 0}, glm::vec3(2.0f))->GetGameObject()->AddComponent<Listener>();
    listener->journal = &journal;

    app->Tick();  // frame 1
    app->Input().Script().Click(2, 0, {100, 50});
    app->Tick();
    app->Tick();
    // This journal is not cleared between ticks, unlike the one behind Frame, so it holds the
    // events of all three in a row.
    EXPECT_EQ(journal, (std::vector<std::string>{"Crate enter", "Crate down", "Crate up", "Crate click"}));
}

} // namespace PhysicsTests
