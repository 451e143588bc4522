// The skill-aiming context's world pickers (what can be hit, interactive objects, what the
// drone can follow, tactical points to collect) over the scene "TestBattlePickers": a camera
// 0.9 up looking along +Z, a ground, and three objects side by side with their collider on a
// child "Body": the warrior Warrior on the left, the archive pylon Pylon in the middle, the
// shield generator Generator (an interactive object) on the right.

#include "ui/input/MissionInputFixture.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/input/InputInterpreterINodeControllable.h"
#include "ui/input/InputInterpreterINodeDestroyable.h"
#include "ui/input/InputInterpreterINodeInteractive.h"
#include "ui/input/InputInterpreterINodeOrbdroneFollowable.h"
#include "ui/input/InputInterpreterINodeTacticalPointCollectable.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::KeyCode;
using Names = std::vector<std::string>;

class BattlePickersTest : public MissionInputTest {
protected:
    BattlePickersTest()
    {
        InputInterpreterMouse::endZoomCooldown = 0.0f;
        std::string error;
        world = app->Scenes().LoadScene("TestBattlePickers", Brasswick::Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(world, nullptr) << error;
        InputManager::SetContext<InputContextControlSkill>(0);
        Frame();
    }

    GameObject* Object(const std::string& name) const
    {
        for (GameObject* root : world->GetRootGameObjects()) {
            if (root->Name() == "Objects") return root->FindChild(name);
        }
        return nullptr;
    }
    template <class T>
    static std::string Name(T* found)
    {
        if (!found) return "none";
        auto* component = dynamic_cast<Brasswick::Engine::Component*>(found);
        return component ? component->GetGameObject()->Name() : "?";
    }
    template <class TInterpreter>
    TInterpreter* Listened(const std::string& prefix)
    {
        auto* picker = Of<InputContextControlSkill, TInterpreter>();
        if (!picker) return nullptr;
        picker->OnHovered.Add([this, prefix](auto* found) { heard.push_back(prefix + " hover " + Name(found)); });
        picker->OnSelected.Add([this, prefix](auto* found) { heard.push_back(prefix + " select " + Name(found)); });
        return picker;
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
};

// What is tested: each picker finds only the objects of its kind under the pointer.
// Actions: with every picker listened to, the pointer moved from the ground onto each object,
// clicked there, and back to the ground.
// Expected: the pickers whose kind the object is hover it, then hover and select it on the
// click, and hover none on leaving; the others stay silent.
TEST_F(BattlePickersTest, EachPickerFindsOnlyTheObjectsOfItsKind)
{
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(Listened<InputInterpreterINodeDestroyable>("destroyable"));
    ASSERT_TRUE(Listened<InputInterpreterINodeInteractive>("interactive"));
    ASSERT_TRUE(Listened<InputInterpreterINodeOrbdroneFollowable>("followable"));
    ASSERT_TRUE(Listened<InputInterpreterINodeTacticalPointCollectable>("point"));
    struct Case {
        const char* object;
        Names kinds;
    };
    // In the order the context holds its pickers.
    const Case cases[] = {
        {"Warrior", {"destroyable", "point", "followable"}},
        {"Pylon", {"point", "followable"}},
        {"Generator", {"destroyable", "interactive", "followable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        MoveTo(kGround);
        Names hovered, picked, left;
        for (const std::string& kind : c.kinds) {
            hovered.push_back(kind + " hover " + c.object);
            picked.push_back(kind + " hover " + c.object);
            picked.push_back(kind + " select " + c.object);
            left.push_back(kind + " hover none");
        }
        EXPECT_EQ(MoveTo(ScreenOf(c.object)), hovered);
        EXPECT_EQ(Click(ScreenOf(c.object)), picked);
        EXPECT_EQ(MoveTo(kGround), left);
    }
}

// What is tested: the interactive picker's keys, over the world and over the UI, and the
// cleaning of its events.
// Actions: Tab; shift pressed, held a frame, released; the same with the pointer over the
// bottom-left UI panel; then CleanEvents, the keys again and a click on the generator.
// Expected: next (with the unit picker's next beside it), start, hold on each held frame, end;
// nothing over the UI; nothing of the interactive picker once cleaned.
TEST_F(BattlePickersTest, TheInteractiveKeysRaiseTheirEventsOffTheUiOnly)
{
    ASSERT_NE(world, nullptr);
    auto* interactive = Listened<InputInterpreterINodeInteractive>("interactive");
    auto* units = Of<InputContextControlSkill, InputInterpreterINodeControllable>();
    ASSERT_TRUE(interactive && units);
    interactive->OnNext.Add([this] { heard.push_back("next"); });
    interactive->OnStartSelectMode.Add([this] { heard.push_back("start"); });
    interactive->OnHoldSelectMode.Add([this] { heard.push_back("hold"); });
    interactive->OnEndSelectMode.Add([this] { heard.push_back("end"); });
    units->OnNext.Add([this] { heard.push_back("unit next"); });
    const std::function<Names()> keys = [this] {
        heard.clear();
        Frame({DeviceEvent::Key(KeyCode::Tab, true)});
        Frame({DeviceEvent::Key(KeyCode::Tab, false)});
        Frame({DeviceEvent::Key(KeyCode::RightShift, true)});
        Frame();
        Frame({DeviceEvent::Key(KeyCode::RightShift, false)});
        return heard;
    };
    MoveTo(kGround);
    // Shift is held on the frame it goes down and on the next.
    EXPECT_EQ(keys(), (Names{"unit next", "next", "start", "hold", "hold", "end"}));

    MoveTo({100.0f, 100.0f});
    EXPECT_TRUE(keys().empty()) << "over the UI panel";

    MoveTo(kGround);
    interactive->CleanEvents();
    EXPECT_EQ(keys(), (Names{"unit next"}));
    EXPECT_TRUE(MoveTo(ScreenOf("Generator")).empty());
    EXPECT_TRUE(Click(ScreenOf("Generator")).empty());
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
