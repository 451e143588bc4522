/*
 * Checks how Seeker::PostProcess runs the path modifiers that share its game object. Each modifier
 * pushes its own order onto the path as a point, so the x values read back afterwards show who ran
 * and in which sequence. A path that carries an error must come back untouched.
 */
#include "platform/core/Application.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathModifier.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Brasswick::Engine;

namespace {

// Appends its order as a point, so the path records who ran and when.
class MarkModifier : public PathModifier {
public:
    explicit MarkModifier(int order) : order(order) {}
    int Order() const override { return order; }
    void Apply(Path& path) override { path.vectorPath.push_back(glm::vec3(static_cast<float>(order))); }

private:
    int order;
};

} // namespace

TEST(SeekerTest, RunsEnabledModifiersInAscendingOrder)
{
    Application app(std::filesystem::temp_directory_path());
    GameObject* unit = app.Scenes().CreateScene("Units")->CreateGameObject("Unit");
    // Added out of order, with 1 twice and 7 disabled below, so the expected 1, 1, 15, 40 proves
    // sorting, kept duplicates and skipping together.
    unit->AddComponent<MarkModifier>(40);
    unit->AddComponent<MarkModifier>(1);
    auto* off = unit->AddComponent<MarkModifier>(7);
    unit->AddComponent<MarkModifier>(15);
    unit->AddComponent<MarkModifier>(1);
    off->SetEnabled(false);
    auto* seeker = unit->AddComponent<Seeker>();

    Path path;
    seeker->PostProcess(path);
    std::vector<float> orders;
    for (const glm::vec3& point : path.vectorPath) orders.push_back(point.x);
    EXPECT_EQ(orders, (std::vector<float>{1, 1, 15, 40}));

    Path failed;
    failed.error = "no path";
    seeker->PostProcess(failed);
    EXPECT_TRUE(failed.vectorPath.empty());
}
