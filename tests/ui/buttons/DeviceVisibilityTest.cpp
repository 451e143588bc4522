// The visibility companions over the three devices: every graphic of the object and of its
// children (inactive ones too) switched, the objects left active; the raycast one switches only
// its own object's hits; the platform ones read the platform class and the system's kind.

#include "ui/buttons/GamepadWidgetsScene.h"

#include "platform/system/PlatformClass.h"
#include "platform/ui/Image.h"

namespace Cindral::Dungeon::UI::Testing {
namespace {

// Drives the companions by overriding the controller type or the platform class, then reads back
// what each left on its own scene object and the two images nested under it. Look takes that
// snapshot, and the tests compare it with a table or with the state before a change. No frame is
// run between a switch and its check, so a companion has to react within the call itself. The
// platform class is set through static calls and would outlive a test, hence the reset in the
// destructor.
class DeviceVisibilityTest : public GamepadWidgetsTest {
protected:
    ~DeviceVisibilityTest() override { Engine::PlatformClass::Reset(); }

    struct Seen {
        bool own, inner, deep, ownHits, innerHits, active;
    };
    // If one of the three images is missing, every flag comes back false. In the table test that
    // fails on innerHits, which is expected true in each row, instead of dereferencing null.
    Seen Look(const std::string& name)
    {
        const std::string at = "Visibility/" + name;
        auto* own = Get<Engine::Image>(at);
        auto* inner = Get<Engine::Image>(at + "/Inner");
        auto* deep = Get<Engine::Image>(at + "/Inner/Deep");
        if (!own || !inner || !deep) return {};
        return {own->Enabled(), inner->Enabled(), deep->Enabled(), own->RaycastTarget(), inner->RaycastTarget(),
                own->GetGameObject()->ActiveSelf()};
    }
};

TEST_F(DeviceVisibilityTest, EachCompanionShowsItsGraphicsForTheDevicesItIsMadeFor)
{
    // Per component, what shows under MOUSE, GAMEPAD and TOUCH (graphics, own hits).
    const struct {
        // Also the name of the scene object under Visibility/ that is looked up for the row.
        const char* component;
        bool shown[3];
        bool hits[3];
        bool active;
    } rows[] = {
        {"UiButtonGamepadHide", {true, false, true}, {true, true, true}, true},
        {"UiButtonMobileHide", {true, true, false}, {true, true, true}, true},
        {"UiButtonMouseHide", {false, true, false}, {true, true, true}, true},
        {"UiButtonMouseDontRaycastTarget", {true, true, true}, {false, true, false}, true},
        // This build is of the mobile class and no console: fixed answers.
        {"UiButtonMobileGameObjectHide", {true, true, true}, {true, true, true}, false},
        {"UiButtonConsoleHide", {true, true, true}, {true, true, true}, true},
        {"UiButtonConsoleShow", {false, false, false}, {true, true, true}, true},
        {"UiButtonConsoleGameObjectHide", {true, true, true}, {true, true, true}, true},
    };
    // The order must match the columns of shown and hits: t = 1 is GAMEPAD, so UiButtonMouseHide
    // is expected to show there and nowhere else.
    const Type types[] = {Type::MOUSE, Type::GAMEPAD, Type::TOUCH};
    for (int t = 0; t < 3; ++t) {
        ControllerManager::SetOverrideControllerType(types[t]);
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.component) + " under device " + std::to_string(t));
            const Seen seen = Look(row.component);
            EXPECT_EQ(seen.own, row.shown[t]);
            EXPECT_EQ(seen.inner, row.shown[t]) << "an inactive child is switched too";
            EXPECT_EQ(seen.deep, row.shown[t]);
            EXPECT_EQ(seen.ownHits, row.hits[t]);
            EXPECT_TRUE(seen.innerHits) << "children's hits are never touched";
            EXPECT_EQ(seen.active, row.active);
            EXPECT_FALSE(Object("Visibility/" + std::string(row.component) + "/Inner")->ActiveSelf())
                << "objects keep their own flag";
        }
    }
}

TEST_F(DeviceVisibilityTest, ADisabledCompanionNoLongerFollowsTheDevice)
{
    // Starts from the device that shows the graphics, so that a reaction to the later switch to
    // MOUSE would be visible as a change to false.
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    Object("Visibility/UiButtonMouseHide")->SetActive(false);
    ControllerManager::SetOverrideControllerType(Type::MOUSE);
    EXPECT_TRUE(Look("UiButtonMouseHide").own) << "left as the pad showed it";
    // The device was already MOUSE before this call, so only the enabling can turn the graphics
    // off.
    Object("Visibility/UiButtonMouseHide")->SetActive(true);
    EXPECT_FALSE(Look("UiButtonMouseHide").own) << "brought up to date when enabled again";
}

TEST_F(DeviceVisibilityTest, OnADesktopClassTheMobileObjectStays)
{
    Engine::GameObject* object = Object("Visibility/UiButtonMobileGameObjectHide");
    ASSERT_TRUE(object);
    Engine::PlatformClass::Set(Engine::PlatformClass::Kind::Desktop);
    object->SetActive(true);
    EXPECT_TRUE(object->ActiveSelf());
    // Makes the next SetActive(true) a fresh activation, this time under the mobile class.
    object->SetActive(false);
    Engine::PlatformClass::Set(Engine::PlatformClass::Kind::Mobile);
    object->SetActive(true);
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
