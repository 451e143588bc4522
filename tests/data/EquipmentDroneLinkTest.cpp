/*
 * These tests follow the link between a launcher item and its deployed drone. The item's record
 * stores the drone's id as text, and the drone is looked up again by that id each time it is asked
 * for, so it has to be registered to be found. The fixture builds a live scene, places drones with
 * chosen ids in it, and clears the search registry around each test.
 */
#include "EquipmentTestSupport.h"

#include "data/EquipmentBehaviourOrbdrone.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "helpers/Search.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/util/Guid.h"
#include "saves/UniqueId.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <regex>

namespace EquipmentTests {
namespace {

namespace Engine = Brasswick::Engine;
using Entities::NodeOrbdrone;

// A drone launcher's record over a live scene where drones register as the mission places them.
class EquipmentDroneLinkTest : public EquipmentFixture {
protected:
    // The registrations do not belong to the fixture, so they are cleared on both sides: a drone
    // left by another test must not be found here, and none from here may remain afterwards.
    EquipmentDroneLinkTest() { Cindral::Config::Search::Clear(); }
    ~EquipmentDroneLinkTest() override { Cindral::Config::Search::Clear(); }

    // The id is overridden before the drone is initialised, so that it registers under the given
    // id. With registered set to false the object exists in the scene with all its components, but
    // the search does not know it.
    NodeOrbdrone* Drone(const std::string& name, const Engine::Guid& guid, bool registered = true)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(guid);
        object->AddComponent<Entities::Node>();
        auto* drone = object->AddComponent<NodeOrbdrone>();
        if (registered) Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        return drone;
    }
    // The item is kept in the fixture so that a test can also ask it for its behaviours; the
    // returned record is the item's own and not a copy.
    std::shared_ptr<EquipmentBehaviourOrbdroneData> Launcher()
    {
        launcher = Make("Orbdrone Cradle");
        launcher->Initialize(&unit);
        return launcher->GetData<EquipmentBehaviourOrbdroneData>();
    }

    // The application must be declared before the scene, because members are initialised in this
    // order and the scene is created through it.
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Mission");
    BuffableUnit unit;
    std::shared_ptr<EquipmentInstance> launcher;
};

TEST_F(EquipmentDroneLinkTest, TheRecordStoresTheDronesIdAsTextAndFindsTheRegisteredDroneByIt)
{
    const auto record = Launcher();
    EXPECT_EQ(record->orbdroneGuid, "") << "never deployed";
    EXPECT_EQ(record->Orbdrone(), nullptr);
    // The radius can be read while no drone is linked, as it comes from the item's behaviour and
    // not from the record.
    EXPECT_EQ(launcher->Get<EquipmentBehaviourOrbdrone>()->GetLumivellRadius(), 4.5f);

    const Engine::Guid id = Engine::Guid::New();
    NodeOrbdrone* drone = Drone("Drone", id);
    record->Orbdrone(drone);
    EXPECT_TRUE(std::regex_match(record->orbdroneGuid,
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << record->orbdroneGuid;
    EXPECT_EQ(record->orbdroneGuid, id.ToString());
    EXPECT_EQ(record->Orbdrone(), drone);

    // Another drone with another id is not this one; a drone that never registered is not found.
    Drone("Other", Engine::Guid::New());
    EXPECT_EQ(record->Orbdrone(), drone);
    // Linking an unregistered drone still stores its id; only the lookup fails.
    const Engine::Guid hidden = Engine::Guid::New();
    record->Orbdrone(Drone("Unplaced", hidden, false));
    EXPECT_EQ(record->orbdroneGuid, hidden.ToString());
    EXPECT_EQ(record->Orbdrone(), nullptr);

    // Once destroyed, the stored id finds nothing.
    record->Orbdrone(drone);
    // The drone pointer dangles after this line, so the rest of the test reads only the record,
    // which kept nothing but the id text.
    Engine::GameObject::DestroyImmediate(drone->GetGameObject());
    EXPECT_EQ(record->Orbdrone(), nullptr);
    record->Orbdrone(nullptr);
    EXPECT_EQ(record->orbdroneGuid, Engine::Guid::Empty().ToString()) << "no drone: the empty id";
    EXPECT_EQ(record->Orbdrone(), nullptr);
}

TEST_F(EquipmentDroneLinkTest, TextFromASaveThatIsNoIdFindsNoDroneAndNeverThrows)
{
    const auto record = Launcher();
    const Engine::Guid id = Engine::Guid::New();
    // A registered drone gives a lenient reading of the damaged texts something to find by
    // mistake.
    Drone("Drone", id);
    const std::string text = id.ToString();
    // Each text breaks the form in one way: a plain word, one character short, one too many,
    // dashes only, a wrong character in place of the first dash, and a leading null character. The
    // explicit length of 1 is needed there, as the literal would otherwise end at once and give an
    // empty string. The last one is well formed but names no drone.
    for (const std::string& stored : {std::string("drone"), text.substr(0, 35), text + "0", std::string(36, '-'),
                                      text.substr(0, 8) + "x" + text.substr(9), std::string("\0", 1) + text.substr(1),
                                      Engine::Guid::Empty().ToString()}) {
        SCOPED_TRACE(stored);
        record->orbdroneGuid = stored;
        // The nested check covers both halves: the lookup must return null and must not throw.
        EXPECT_NO_THROW(EXPECT_EQ(record->Orbdrone(), nullptr));
    }
    record->orbdroneGuid = text;
    EXPECT_NE(record->Orbdrone(), nullptr) << "the well-formed id still finds it";
}

} // namespace
} // namespace EquipmentTests
