// The deployment's input: the player-unit picker and the bar's button relay of the deployment
// context, over the scene "TestDeployPicking" (a camera 0.9 up looking along +Z, a ground, the
// drudges Near and Far one behind the other on the screen's centre, the commander Side on the
// left with the enemy Front standing in front of it on the same ray, and the enemy Enemy alone
// on the right; every body on the "GameObj" layer).

#include "ui/input/MissionInputFixture.h"

#include "entities/INodePlayable.h"
#include "platform/input/GamepadButton.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/input/InputContextDeployCindralEntities.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputInterpreterINodePlayable.h"
#include "ui/input/InputInterpreterUISpawnCindral.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::KeyCode;
using Entities::INodePlayable;
using Names = std::vector<std::string>;

class DeployInputTest : public MissionInputTest {
protected:
    DeployInputTest()
    {
        InputInterpreterMouse::endZoomCooldown = 0.0f;
        std::string error;
        world = app->Scenes().LoadScene("TestDeployPicking", Brasswick::Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(world, nullptr) << error;
        InputManager::SetContext<InputContextDeployCindralEntities>(0);
        Frame();
        picker = Of<InputContextDeployCindralEntities, InputInterpreterINodePlayable>();
        buttons = Of<InputContextDeployCindralEntities, InputInterpreterUISpawnCindral>();
        EXPECT_TRUE(picker && buttons);
        if (!picker || !buttons) return;
        picker->OnHovered.Add([this](INodePlayable* u) { heard.push_back("hover " + Name(u)); });
        picker->OnSelected.Add([this](INodePlayable* u) { heard.push_back("select " + Name(u)); });
        picker->OnPrev.Add([this] { heard.push_back("prev"); });
        picker->OnNext.Add([this] { heard.push_back("next"); });
        picker->OnUndeploy.Add([this] { heard.push_back("undeploy"); });
        buttons->OnBtnValidateSpawn.Add([this] { heard.push_back("validate"); });
        buttons->OnBtnRemoveTroop.Add([this] { heard.push_back("remove troop"); });
    }

    GameObject* Object(const std::string& name) const
    {
        for (GameObject* root : world->GetRootGameObjects()) {
            if (root->Name() == "Units") return root->FindChild(name);
        }
        return nullptr;
    }
    INodePlayable* Unit(const std::string& name) const
    {
        GameObject* object = Object(name);
        return object ? object->GetComponent<INodePlayable>() : nullptr;
    }
    static std::string Name(INodePlayable* unit)
    {
        if (!unit) return "none";
        auto* component = dynamic_cast<Brasswick::Engine::Component*>(unit);
        return component ? component->GetGameObject()->Name() : "?";
    }
    glm::vec2 ScreenOf(const std::string& name) const
    {
        const glm::vec3 centre = Object(name)->GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f);
        return glm::vec2(Brasswick::Engine::Camera::Main()->WorldToScreenPoint(centre));
    }
    Names MoveTo(glm::vec2 p)
    {
        heard.clear();
        Frame({DeviceEvent::MouseMoveTo(p)});
        return heard;
    }
    Names Click(glm::vec2 p)
    {
        heard.clear();
        Frame({DeviceEvent::MouseButton(0, true, p)});
        Frame({DeviceEvent::MouseButton(0, false, p)});
        return heard;
    }

    static constexpr glm::vec2 kGround{960.0f, 200.0f};

    Brasswick::Engine::Scene* world = nullptr;
    InputInterpreterINodePlayable* picker = nullptr;
    InputInterpreterUISpawnCindral* buttons = nullptr;
};

// What is tested: which player unit the pointer hovers and picks, under the constraints and the
// layer mask the deployment sets.
// Actions: per case, the constraints and mask set, the pointer moved to the ground, then onto a
// unit, then a click there.
// Expected: the nearest player unit along the ray that the constraints allow; enemies are never
// reported and do not hide a player unit behind them; an empty set allows any; a mask without
// the units' layer reaches none.
TEST_F(DeployInputTest, ThePickerReportsThePlayerUnitUnderThePointerWithinItsConstraints)
{
    ASSERT_TRUE(picker);
    struct Case {
        const char* what;
        std::vector<std::string> allowed;
        int mask;
        const char* at;
        const char* found;
    };
    const int all = -1;
    const int units = Brasswick::Engine::Physics::GetMask({"GameObj"});
    const int ground = Brasswick::Engine::Physics::GetMask({"Ground"});
    const Case cases[] = {
        {"two drudges on one ray", {}, all, "Near", "Near"},
        {"the nearer one outside the offer", {"Far", "Side"}, units, "Near", "Far"},
        {"neither offered", {"Side"}, units, "Near", "none"},
        {"an enemy in front of the commander", {}, units, "Side", "Side"},
        {"an enemy alone", {}, all, "Enemy", "none"},
        {"the units' layer outside the mask", {}, ground, "Near", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputInterpreterINodePlayable::Units offered;
        for (const std::string& name : c.allowed) offered.insert(Unit(name));
        picker->SetConstraints(offered);
        picker->SetLayerMask(c.mask);
        EXPECT_EQ(picker->GetLayerMask(), c.mask);
        MoveTo(kGround);
        const std::string found = c.found;
        const Names hovered = found == "none" ? Names{} : Names{"hover " + found};
        const Names picked = found == "none" ? Names{} : Names{"hover " + found, "select " + found};
        EXPECT_EQ(MoveTo(ScreenOf(c.at)), hovered);
        EXPECT_EQ(Click(ScreenOf(c.at)), picked);
    }
    picker->ClearConstraints();
    picker->SetLayerMask(-1);
    EXPECT_TRUE(picker->GetConstraints().empty());
    MoveTo(kGround);
    EXPECT_EQ(MoveTo(ScreenOf("Near")), Names{"hover Near"}) << "constraints cleared";
}

// What is tested: the hand-raised hover and pick keep to the constraints too.
// Actions: constrain to Far; hover and pick Near, Far and none.
// Expected: Near hovers as none and is not picked; Far hovers and is picked; none hovers as none.
TEST_F(DeployInputTest, HandRaisedHoverAndPickKeepToTheConstraints)
{
    ASSERT_TRUE(picker);
    picker->SetConstraints({Unit("Far")});
    heard.clear();
    picker->Hover(Unit("Near"));
    picker->Select(Unit("Near"));
    EXPECT_EQ(picker->pointerNode, nullptr);
    picker->Hover(Unit("Far"));
    picker->Select(Unit("Far"));
    EXPECT_EQ(picker->pointerNode, Unit("Far"));
    picker->Hover(nullptr);
    picker->Select(nullptr);
    EXPECT_EQ(heard, (Names{"hover none", "hover Far", "select Far", "hover none"}));
}

// What is tested: the browsing and undeploy controls, from keys and the gamepad.
// Actions: Tab, then with the gamepad the left and right shoulders, the first top-row button and
// the cancel button; then the same after CleanEvents.
// Expected: next, prev, next, undeploy on cancel only; nothing once cleaned.
TEST_F(DeployInputTest, BrowseAndUndeployComeFromTheirKeysAndButtons)
{
    ASSERT_TRUE(picker);
    using Kind = DeviceEvent::Kind;
    using Brasswick::Engine::GamepadButton;
    MoveTo(kGround);
    const auto press = [this] {
        heard.clear();
        ControllerManager::SetOverrideControllerType(Type::MOUSE);
        Frame({DeviceEvent::Key(KeyCode::Tab, true)});
        Frame({DeviceEvent::Key(KeyCode::Tab, false)});
        ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
        Frame({DeviceEvent::Pad(Kind::PadAdded, 1)});
        for (GamepadButton button : {GamepadButton::LeftShoulder, GamepadButton::RightShoulder, GamepadButton::West,
                                     GamepadButton::East}) {
            Frame({DeviceEvent::Pad(Kind::PadButtonDown, 1, static_cast<int>(button))});
            Frame({DeviceEvent::Pad(Kind::PadButtonUp, 1, static_cast<int>(button))});
        }
        ControllerManager::SetOverrideControllerType(Type::MOUSE);
        Names got;
        for (const std::string& said : heard) {
            if (said.rfind("hover", 0) != 0) got.push_back(said);
        }
        return got;
    };
    EXPECT_EQ(press(), (Names{"next", "prev", "next", "undeploy"}));
    picker->CleanEvents();
    EXPECT_TRUE(press().empty());
}

// What is tested: the bar's buttons reach the deployment through the bus only while the
// deployment context is current.
// Actions: raise the bus's validate and remove-troop events; again with the unit context in the
// slot; again with the deployment context back.
// Expected: validate and remove troop heard once each while current, nothing otherwise.
TEST_F(DeployInputTest, TheButtonInterpreterRelaysTheBusWhileItsContextIsCurrent)
{
    ASSERT_TRUE(buttons);
    const auto raise = [this] {
        heard.clear();
        InputEvents::OnBtnValidateSpawn.Dispatch();
        InputEvents::OnBtnDeleteDeployTroop.Dispatch();
        return heard;
    };
    EXPECT_EQ(raise(), (Names{"validate", "remove troop"}));
    InputManager::SetContext<InputContextControlUnit>(0);
    EXPECT_TRUE(raise().empty());
    InputManager::SetContext<InputContextDeployCindralEntities>(0);
    EXPECT_EQ(raise(), (Names{"validate", "remove troop"})) << "enabled again, relayed once";
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
