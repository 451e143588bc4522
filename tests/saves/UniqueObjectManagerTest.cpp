#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "saves/SavesContent.h"
#include "saves/UniqueId.h"
#include "saves/UniqueObjectManager.h"

#include <gtest/gtest.h>

#include <string>

namespace Cindral::Saves {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Guid;

Guid Parse(const char* text)
{
    Guid guid;
    EXPECT_TRUE(Guid::TryParse(text, guid)) << text;
    return guid;
}

// The test room: a manager on "Room" mapping its objects, in the file's order: Lever under
// two GUIDs (the first authored sorts last), Crate, Props/Barrel, Room itself, a path that
// names nothing, and a null entry. "Spare" has no entry; "Stray" is outside the room.
const char* const kLever = "e3b14c2a-7d95-4f08-b6a1-2c9e5d7f0a31";
const char* const kCrate = "4a8d2e6f-1b3c-4d5e-9f70-8a1b2c3d4e52";
const char* const kLeverAgain = "2a7c9e1b-5d3f-4a6c-8e0b-7f1d3c5a9b63";
const char* const kBarrel = "b5d7f9a1-3c5e-4b7d-9f1a-3c5e7b9d1f74";
const char* const kRoom = "c1e3a5b7-9d1f-4c3e-8a5b-7d9f1b3c5e85";
const char* const kGone = "d9f1b3c5-e7a9-4d1b-8c3e-5f7a9b1d3e96";
const char* const kNull = "0f2e4d6c-8b0a-4f2e-9d4c-6b8a0f2e4da7";

class UniqueSceneTest : public ::testing::Test {
protected:
    UniqueSceneTest()
    {
        EXPECT_TRUE(SavesContent::RegisterComponents(app.Components()));
        scene = app.Scenes().LoadScene("TestUniqueObjects");
        app.Tick();
    }
    ~UniqueSceneTest() override { app.Shutdown(); }

    GameObject* Object(const std::string& path) const
    {
        const std::size_t slash = path.find('/');
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() != path.substr(0, slash)) continue;
            return slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
        }
        return nullptr;
    }
    UniqueObjectManager& Manager() const { return *Object("Room")->GetComponent<UniqueObjectManager>(); }
    UniqueId& Id(const std::string& path) const { return *Object(path)->GetComponent<UniqueId>(); }

    LogCapture log;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = nullptr;
};

TEST_F(UniqueSceneTest, ManagerFindsObjectsByGuid)
{
    ASSERT_NE(scene, nullptr);
    struct Case {
        const char* guid;
        const char* object;  // null: no object
    };
    const Case cases[] = {
        {kLever, "Room/Lever"},       {kLeverAgain, "Room/Lever"}, {kCrate, "Room/Crate"},
        {kBarrel, "Room/Props/Barrel"}, {kRoom, "Room"},             {kGone, nullptr},
        {kNull, nullptr},             {"00000000-0000-0000-0000-000000000000", nullptr},
        {"12345678-1234-4234-8234-123456789abc", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guid);
        EXPECT_EQ(Manager().GetData(Parse(c.guid)), c.object ? Object(c.object) : nullptr);
    }
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Room/Gone", kGone}), 1)
        << "a path that names nothing is reported once";
}

TEST_F(UniqueSceneTest, ManagerGivesTheFirstGuidInFileOrder)
{
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Manager().GetGuid(Object("Room/Lever")), Parse(kLever));
    EXPECT_EQ(Manager().GetGuid(Object("Room/Props/Barrel")), Parse(kBarrel));
    EXPECT_TRUE(Manager().GetGuid(Object("Room/Spare")).IsEmpty());
    EXPECT_TRUE(Manager().GetGuid(Object("Stray")).IsEmpty());
    EXPECT_TRUE(Manager().GetGuid(nullptr).IsEmpty());

    // A mapped object that is gone no longer answers to its GUID.
    GameObject::DestroyImmediate(Object("Room/Crate"));
    EXPECT_EQ(Manager().GetData(Parse(kCrate)), nullptr);
}

TEST_F(UniqueSceneTest, UniqueIdTakesItsGuidFromTheNearestManager)
{
    ASSERT_NE(scene, nullptr);
    struct Case {
        const char* object;
        const char* guid;  // null: the empty GUID
        bool managed;
    };
    const Case cases[] = {
        {"Room", kRoom, true},                 // manager on its own object
        {"Room/Lever", kLever, true},          // first of its two entries
        {"Room/Props/Barrel", kBarrel, true},  // manager two levels up
        {"Room/Spare", nullptr, true},         // managed, but not mapped
        {"Stray", nullptr, false},             // no manager at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        UniqueId& id = Id(c.object);
        EXPECT_EQ(id.UniqueObjectManager(), c.managed ? &Manager() : nullptr);
        EXPECT_EQ(id.GetGuid(), c.guid ? Parse(c.guid) : Guid::Empty());
        EXPECT_FALSE(id.IsOverridden());
    }
}

TEST_F(UniqueSceneTest, OverrideComesFirstAndAnEmptyOneFallsBack)
{
    ASSERT_NE(scene, nullptr);
    const Guid saved = Parse("5a5a5a5a-0000-4000-8000-00000000beef");
    for (const char* path : {"Room/Lever", "Stray"}) {
        SCOPED_TRACE(path);
        UniqueId& id = Id(path);
        id.OverrideGuid(saved);
        EXPECT_TRUE(id.IsOverridden());
        EXPECT_EQ(id.GetGuid(), saved);
    }

    UniqueId& lever = Id("Room/Lever");
    lever.OverrideGuid(Guid::Empty());
    EXPECT_FALSE(lever.IsOverridden());
    EXPECT_EQ(lever.GetGuid(), Parse(kLever));
}

TEST_F(UniqueSceneTest, UniqueIdKeepsItsManagerUntilTheManagerIsGone)
{
    ASSERT_NE(scene, nullptr);
    UniqueId& crate = Id("Room/Crate");
    ASSERT_EQ(crate.UniqueObjectManager(), &Manager());

    // Moved out of the room, it keeps the manager it found.
    Object("Room/Crate")->SetParent(Object("Stray"));
    EXPECT_EQ(crate.UniqueObjectManager(), &Manager());
    EXPECT_EQ(crate.GetGuid(), Parse(kCrate));

    // The cache never outlives the manager.
    GameObject::DestroyImmediate(&Manager());
    EXPECT_EQ(crate.UniqueObjectManager(), nullptr);
    EXPECT_TRUE(crate.GetGuid().IsEmpty());
}

} // namespace
} // namespace Cindral::Saves
