// The mission table's planet hologram, its landing-ship lighter and the three 3D buttons beside
// it: the shipped hologram template on a campaign with the shipped missions and sectors, the
// mission screen for its detail panel, the hand-driven clock.

#include "hub/MissionSelectFixture.h"

#include "entities/SectorConfig.h"
#include "hub/HUDStarholdMissionButtonCanticles.h"
#include "hub/HUDStarholdMissionButtonMissions.h"
#include "hub/HUDStarholdMissionButtonTasks.h"
#include "hub/HUDStarholdMissionDorsalinLighter.h"
#include "hub/HUDStarholdMissionHologram.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/UIStarholdMissionDetail.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarholdStory.h"
#include "platform/scene/FieldReader.h"
#include "support/LogCapture.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>

namespace HubTests {
namespace {

using Cindral::Hub::HUDStarholdMissionButtonCanticles;
using Cindral::Hub::HUDStarholdMissionButtonMissions;
using Cindral::Hub::HUDStarholdMissionButtonTasks;
using Cindral::Hub::HUDStarholdMissionDorsalinLighter;
using Cindral::Hub::HUDStarholdMissionHologram;
using Cindral::Hub::MissionData;
using Engine::Color;
using Hologram = HUDStarholdMissionHologram;

constexpr Color kRestColor{0.0f, 189.0f / 255.0f, 182.0f / 255.0f, 1.0f};

void ExpectNear(const glm::vec3& got, const glm::vec3& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

void ExpectNear(const Color& got, const Color& want, const char* what)
{
    EXPECT_NEAR(got.r, want.r, 1e-3f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-3f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-3f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-3f) << what;
}

// Degrees between a rotation and Euler angles.
float DegreesFrom(const glm::quat& rotation, const glm::vec3& euler)
{
    const float dot = std::abs(glm::dot(glm::normalize(rotation), Engine::Transform::EulerToQuat(euler)));
    return glm::degrees(2.0f * std::acos(std::min(1.0f, dot)));
}

// The yaw turned from `before` to `after`, in degrees, the way the rest turn goes (towards -y).
float YawTurned(float before, float after)
{
    return std::fmod(before - after + 720.0f, 360.0f);
}

class MissionHologramTest : public MissionSelectTest {
protected:
    MissionHologramTest()
    {
        for (const char* name : {"Sector_Sethnar", "Sector_Morkhal"}) {
            cindral->sectorConfigs.push_back(content.Named<SectorConfig>(name));
        }
    }

    Hologram* MakeHologram()
    {
        Engine::GameObject* made = app->Scenes().Instantiate("Hub/MissionHologram");
        EXPECT_NE(made, nullptr);
        TickFrames(*app, 1);
        return made ? made->GetComponent<Hologram>() : nullptr;
    }

    // A mission done with success, kept in the story's list.
    void Done(const char* name)
    {
        Hub().story->missionsDone.push_back(std::make_shared<MissionData>(Named(name), MissionData::MISSION_STATE::SUCCESS));
    }

    // Checks every rest value of the hologram.
    static void ExpectRest(Hologram& hologram)
    {
        ExpectNear(hologram.Scaler()->GetTransform().LocalScale(), glm::vec3(0.25f), "scaler");
        ExpectNear(hologram.Rotator()->GetTransform().LocalPosition(), {0.0f, 2.54f, 0.0f}, "rotator");
        EXPECT_LT(DegreesFrom(hologram.Planet()->GetTransform().LocalRotation(), glm::vec3(0.0f)), 0.01f) << "planet";
        EXPECT_FLOAT_EQ(hologram.LightZoomed()->intensity, 0.0f);
        const auto material = hologram.PlanetMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_FLOAT_EQ(material->GetFloat("_Transition"), 0.0f);
        ExpectNear(material->GetColor("_BaseColor"), kRestColor, "_BaseColor");
        EXPECT_FLOAT_EQ(material->GetFloat("_Intensity"), 1.0f);
        EXPECT_TRUE(hologram.Markers().empty());
        EXPECT_FALSE(hologram.LevelHologram()->ActiveSelf());
        EXPECT_FALSE(hologram.ScalerExtra()->ActiveSelf());
        EXPECT_TRUE(hologram.ParticleStars()->ActiveSelf());
    }

    LogCapture log;
};

// What is tested: the hologram's rest look, at start and after a show once the hologram has
// been disabled and enabled (the player left the mission sector and came back).
// Actions: make the shipped hologram; show a mission and let it zoom; launch's pop-up; disable
// and enable it.
// Expected end state: every rest value both times; the zoom and the pop-up are gone.
TEST_F(MissionHologramTest, TheHologramStandsAtRestAtStartAndAfterEachEnable)
{
    Hologram* hologram = MakeHologram();
    ASSERT_NE(hologram, nullptr);
    {
        SCOPED_TRACE("at start");
        ExpectRest(*hologram);
    }
    hologram->Show(Offer("Mission_Morkhal_01"));
    hologram->ShowHologram();
    TickSeconds(*app, 1.0f);
    ASSERT_TRUE(hologram->shown);
    ASSERT_FALSE(hologram->Markers().empty());
    hologram->GetGameObject()->SetActive(false);
    hologram->GetGameObject()->SetActive(true);
    TickSeconds(*app, 2.0f);
    {
        SCOPED_TRACE("after an enable");
        ExpectRest(*hologram);
    }
    EXPECT_FALSE(hologram->shown);
}

// What is tested: the zoom onto a mission with two missions done, then onto another mission
// while the first is still zooming, and with no mission done.
// Actions: per row, mark the missions done, show the mission (after another where the row says),
// wait out the tweens.
// Expected end state: one marker per mission done plus one for the shown mission, each turned
// by its mission's coordinates; the zoomed values with the shown mission's sector colour,
// tileset and longitude; stars off, extras in at full size.
TEST_F(MissionHologramTest, ShowingAMissionZoomsOntoItAndMarksTheMissionsDone)
{
    const struct {
        const char* what;
        std::vector<const char*> done;
        const char* before;  // shown 0.3 s before the mission, or null
        const char* shown;
        const char* sector;
    } rows[] = {
        {"two missions done", {"Mission_Sethnar_01", "Mission_Sethnar_02"}, nullptr, "Mission_Morkhal_01", "Sector_Morkhal"},
        {"none done", {}, nullptr, "Mission_Sethnar_01", "Sector_Sethnar"},
        {"over another show", {"Mission_Sethnar_02"}, "Mission_Sethnar_01", "Mission_Morkhal_01", "Sector_Morkhal"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Hub().story->missionsDone.clear();
        for (const char* name : row.done) Done(name);
        Hologram* hologram = MakeHologram();
        ASSERT_NE(hologram, nullptr);
        if (row.before) {
            hologram->Show(Offer(row.before));
            TickSeconds(*app, 0.3f);
        }
        const auto record = Offer(row.shown);
        hologram->Show(record);
        TickFrames(*app, 2);
        EXPECT_TRUE(hologram->shown);

        const std::vector<Engine::GameObject*> markers = hologram->Markers();
        ASSERT_EQ(markers.size(), row.done.size() + 1) << "the markers are made again, not added";
        for (std::size_t i = 0; i < row.done.size(); ++i) {
            EXPECT_LT(DegreesFrom(markers[i]->GetTransform().LocalRotation(), Named(row.done[i])->coordinates), 0.01f) << row.done[i];
        }
        EXPECT_TRUE(markers.back()->ActiveSelf());
        EXPECT_FALSE(hologram->ParticleStars()->ActiveSelf());
        EXPECT_LT(DegreesFrom(hologram->Rotator()->GetTransform().Rotation(), hologram->RotatorLookAt()->GetTransform().EulerAngles()),
                  0.01f);
        const auto material = hologram->PlanetMaterial();
        EXPECT_FLOAT_EQ(material->GetFloat("_Transition"), static_cast<float>(record->mission->tileset));

        TickSeconds(*app, 2.1f);
        EXPECT_FLOAT_EQ(hologram->LightZoomed()->intensity, 3.0f);
        ExpectNear(material->GetColor("_BaseColor"), content.Named<SectorConfig>(row.sector)->sectorColor, "_BaseColor");
        EXPECT_FLOAT_EQ(material->GetFloat("_Intensity"), 0.1f);
        ExpectNear(hologram->Scaler()->GetTransform().LocalScale(), glm::vec3(1.0f), "scaler");
        ExpectNear(hologram->Rotator()->GetTransform().LocalPosition(), {1.5f, 4.5f, 0.0f}, "rotator");
        EXPECT_LT(DegreesFrom(hologram->Planet()->GetTransform().LocalRotation(), {0.0f, record->mission->angleY, 0.0f}), 0.01f);
        EXPECT_TRUE(hologram->ScalerExtra()->ActiveSelf());
        ExpectNear(hologram->ScalerExtra()->GetTransform().LocalScale(), glm::vec3(1.0f), "extras");
        Engine::GameObject::Destroy(hologram->GetGameObject());
        TickFrames(*app, 1);
    }
}

// What is tested: hiding the hologram from its zoom, and a hide started halfway through a show.
// Actions: show a mission, wait (fully or 0.2 s), hide it, wait out the hide.
// Expected end state: the rest values again; markers gone at once, extras gone when their
// shrink ends, stars back.
TEST_F(MissionHologramTest, HidingGoesBackToRestFromWhereverTheZoomStands)
{
    Done("Mission_Sethnar_01");
    for (const float zoomed : {2.5f, 0.2f}) {
        SCOPED_TRACE(zoomed);
        Hologram* hologram = MakeHologram();
        ASSERT_NE(hologram, nullptr);
        hologram->Show(Offer("Mission_Morkhal_01"));
        TickSeconds(*app, zoomed);
        hologram->Hide();
        TickFrames(*app, 2);
        EXPECT_FALSE(hologram->shown);
        EXPECT_EQ(hologram->mission, nullptr);
        EXPECT_TRUE(hologram->Markers().empty());
        EXPECT_TRUE(hologram->ParticleStars()->ActiveSelf());
        EXPECT_TRUE(hologram->ScalerExtra()->ActiveSelf()) << "still shrinking";
        TickSeconds(*app, 1.0f);
        ExpectRest(*hologram);
        Engine::GameObject::Destroy(hologram->GetGameObject());
        TickFrames(*app, 1);
    }
}

// What is tested: the rest turn of the planet against the hub's root and the mission detail.
// Actions: tick without a root; make a root with the mission screen; tick with the detail
// closed, open, and closed again.
// Expected end state: no turn without a root or while the detail is open; 0.1 degree of yaw a
// frame otherwise, resumed from where it stopped.
TEST_F(MissionHologramTest, ThePlanetTurnsEveryFrameOnlyWhileTheDetailIsClosed)
{
    Hologram* hologram = MakeHologram();
    ASSERT_NE(hologram, nullptr);
    Engine::Transform& rotator = hologram->Rotator()->GetTransform();
    const auto turnedOver = [&](int frames) {
        const float before = rotator.EulerAngles().y;
        TickFrames(*app, frames);
        return YawTurned(before, rotator.EulerAngles().y);
    };
    EXPECT_NEAR(turnedOver(10), 0.0f, 1e-3f) << "no hub root";

    Engine::GameObject* rootObject = canvas->GetScene()->CreateGameObject("Root");
    rootObject->GetTransform().SetParent(&canvas->GetTransform(), false);
    rootObject->AddComponent<UIStarhold>();
    TickFrames(*app, 1);
    Engine::GameObject* screenObject = app->Scenes().Instantiate("UI/Hub/MissionScreen", rootObject);
    ASSERT_NE(screenObject, nullptr);
    TickFrames(*app, 1);
    auto* detail = screenObject->GetComponent<UIStarholdWindowMission>()->MissionWindow();
    ASSERT_NE(detail, nullptr);
    detail->Close(true);
    // The first turn stands the rotator upright from the hologram's own tilt.
    TickFrames(*app, 2);
    EXPECT_NEAR(turnedOver(10), 1.0f, 1e-2f) << "detail closed";
    detail->Open(true);
    EXPECT_NEAR(turnedOver(10), 0.0f, 1e-3f) << "detail open";
    detail->Close(true);
    EXPECT_NEAR(turnedOver(5), 0.5f, 1e-2f) << "closed again";
}

// What is tested: a hologram whose scene left out every part, and a show that cannot be done
// (no mission, a mission record without mission, no save).
// Actions: call every operation on the bare hologram and tick; show the shipped one with each
// bad input.
// Expected end state: no crash; the bare show and launch pop-up each warn once naming the
// hologram and what is missing; the shipped hologram stays at rest without a warning.
TEST_F(MissionHologramTest, MissingPartsAndMissingMissionsChangeNothing)
{
    Engine::GameObject* bareObject = canvas->GetScene()->CreateGameObject("BareHologram");
    auto* bare = bareObject->AddComponent<Hologram>();
    bare->ResetState();
    bare->Show(Offer("Mission_Morkhal_01"));
    TickFrames(*app, 3);
    EXPECT_FALSE(bare->shown);
    bare->Hide();
    TickFrames(*app, 3);
    EXPECT_EQ(bare->ShowHologram(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"HUDStarholdMissionHologram", "BareHologram", "particleStars"}), 1)
        << "the show names the first part missing";
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"HUDStarholdMissionHologram", "BareHologram", "level hologram"}), 1);
    bareObject->SetActive(false);
    bareObject->SetActive(true);
    TickFrames(*app, 3);

    Hologram* hologram = MakeHologram();
    ASSERT_NE(hologram, nullptr);
    const auto empty = std::make_shared<MissionData>();
    const struct {
        const char* what;
        std::shared_ptr<MissionData> data;
        bool withSave;
    } rows[] = {{"no mission data", nullptr, true}, {"no mission", empty, true}, {"no save", Offer("Mission_Morkhal_01"), false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        if (!row.withSave) Cindral::Saves::SaveManager::Unload();
        hologram->Show(row.data);
        TickSeconds(*app, 1.0f);
        EXPECT_FALSE(hologram->shown);
        ExpectRest(*hologram);
        Cindral::Saves::SaveManager::Set(campaign);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"'Hologram'"}), 0) << log.Text();
}

// What is tested: the landing ship's lighter of the shipped mission screen.
// Actions: enable it; show it and sample the grow; hide it slowly, then at once.
// Expected end state: at rest scaled to 0 with its ship off; the show waits 0.25 s, then grows to
// 1 in 0.75 s with the ship on; a slow hide shrinks over 0.5 s, an instant one drops to 0 at once.
TEST_F(MissionHologramTest, TheLighterGrowsInAfterAPauseAndShrinksAway)
{
    UIStarholdWindowMission* screen = MakeScreen();
    ASSERT_NE(screen, nullptr);
    Engine::GameObject* container = screen->GetGameObject()->FindChild("DorsalinLighter");
    ASSERT_NE(container, nullptr);
    container->SetActive(true);
    TickFrames(*app, 1);
    auto* lighter = container->GetComponentInChildren<HUDStarholdMissionDorsalinLighter>(true);
    ASSERT_NE(lighter, nullptr);
    Engine::Transform& transform = lighter->GetGameObject()->GetTransform();
    ASSERT_NE(lighter->Scaler(), nullptr);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.0f);
    EXPECT_FALSE(lighter->Scaler()->ActiveSelf());

    lighter->Show(nullptr);
    EXPECT_TRUE(lighter->Scaler()->ActiveSelf());
    TickSeconds(*app, 0.2f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.0f) << "still waiting";
    TickSeconds(*app, 1.0f);
    ExpectNear(transform.LocalScale(), glm::vec3(1.0f), "grown");

    lighter->Hide(false);
    TickSeconds(*app, 0.2f);
    EXPECT_GT(transform.LocalScale().x, 0.0f) << "shrinking";
    EXPECT_LT(transform.LocalScale().x, 1.0f);
    TickSeconds(*app, 0.5f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.0f);

    lighter->Show(nullptr);
    TickSeconds(*app, 1.2f);
    lighter->Hide(true);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.0f) << "at once";
}

// What is tested: the three 3D buttons beside the hologram against the hub lock and listeners.
// Actions: per row, lock or not, subscribe or not, hover the table or click a button.
// Expected end state: clicks raise their button's event only with listeners and while the hub
// is open; the tasks button flips its flag with each raised click and an enable clears it; the
// table's hover lights its material only while the hub is open.
TEST_F(MissionHologramTest, TheThreeButtonsAnswerOnlyWhileTheHubIsOpen)
{
    Engine::Scene* ship = canvas->GetScene();
    const auto button = [&](const char* name) {
        Engine::GameObject* object = ship->CreateGameObject(name);
        return object;
    };
    int canticles = 0;
    int missions = 0;
    int tasks = 0;
    const auto onCanticles = Brasswick::Delegates::Delegate<>([&] { ++canticles; });
    const auto onMissions = Brasswick::Delegates::Delegate<>([&] { ++missions; });
    const auto onTasks = Brasswick::Delegates::Delegate<>([&] { ++tasks; });
    auto* canticleButton = button("Canticles")->AddComponent<HUDStarholdMissionButtonCanticles>();
    auto* taskButton = button("Tasks")->AddComponent<HUDStarholdMissionButtonTasks>();
    Engine::GameObject* table = button("Table");
    Engine::GameObject* top = ship->CreateGameObject("Top");
    top->GetTransform().SetParent(&table->GetTransform(), false);
    top->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Material::Create("Cindral/Lit"));
    auto* missionButton = table->AddComponent<HUDStarholdMissionButtonMissions>();
    missionButton->LoadFields(Engine::FieldReader(nlohmann::json{{"tableMr", "Top"}}, "test"));

    // Clicks without listeners, then with them, locked and open.
    canticleButton->OnMouseUpAsButton();
    missionButton->OnMouseUpAsButton();
    taskButton->OnMouseUpAsButton();
    EXPECT_FALSE(HUDStarholdMissionButtonTasks::displayed) << "no listener, no flip";
    HUDStarholdMissionButtonCanticles::Subscribe(onCanticles);
    HUDStarholdMissionButtonMissions::Subscribe(onMissions);
    HUDStarholdMissionButtonTasks::Subscribe(onTasks);
    UIStarhold::IsLocked(true);
    canticleButton->OnMouseUpAsButton();
    missionButton->OnMouseUpAsButton();
    taskButton->OnMouseUpAsButton();
    missionButton->OnMouseEnter();
    TickSeconds(*app, 0.6f);
    EXPECT_FLOAT_EQ(missionButton->TableMaterial()->GetFloat("_transition"), 0.0f) << "locked hover";
    EXPECT_EQ(canticles + missions + tasks, 0) << "locked";
    UIStarhold::IsLocked(false);
    canticleButton->OnMouseUpAsButton();
    missionButton->OnMouseUpAsButton();
    taskButton->OnMouseUpAsButton();
    EXPECT_EQ(canticles, 1);
    EXPECT_EQ(missions, 1);
    EXPECT_EQ(tasks, 1);
    EXPECT_TRUE(HUDStarholdMissionButtonTasks::displayed) << "one click";
    taskButton->OnMouseUpAsButton();
    EXPECT_FALSE(HUDStarholdMissionButtonTasks::displayed) << "two clicks";
    taskButton->OnMouseUpAsButton();
    taskButton->GetGameObject()->SetActive(false);
    taskButton->GetGameObject()->SetActive(true);
    EXPECT_FALSE(HUDStarholdMissionButtonTasks::displayed) << "cleared by the enable";

    // The table's hover.
    missionButton->OnMouseEnter();
    TickSeconds(*app, 0.25f);
    const float halfway = missionButton->TableMaterial()->GetFloat("_transition");
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.5f);
    TickSeconds(*app, 0.35f);
    EXPECT_FLOAT_EQ(missionButton->TableMaterial()->GetFloat("_transition"), 0.5f);
    missionButton->OnMouseExit();
    TickSeconds(*app, 0.6f);
    EXPECT_FLOAT_EQ(missionButton->TableMaterial()->GetFloat("_transition"), 0.1f);

    HUDStarholdMissionButtonCanticles::Unsubscribe(onCanticles);
    HUDStarholdMissionButtonMissions::Unsubscribe(onMissions);
    HUDStarholdMissionButtonTasks::Unsubscribe(onTasks);
    canticleButton->OnMouseUpAsButton();
    EXPECT_EQ(canticles, 1) << "unsubscribed";
    EXPECT_EQ(HUDStarholdMissionButtonCanticles::OnBtnCanticleClick.Count(), 0u);
}

} // namespace
} // namespace HubTests
