/*
 * Checks the state rules of the five shape kinds: which setter calls are stored and announced,
 * what constructors keep, what the factory builds from data, and which points an area holds. The
 * setter test is table-driven: a row makes a fresh shape, two Heard recorders subscribe to it, the
 * row's lambda calls the setter, and a small reader function fetches the value afterwards.
 * Subscribing delivers a geometry by itself, so listener counts start from 1, not 0. The area test
 * uses no live shapes: it hands data objects to ShapeUtils together with a centre and a look-at
 * point.
 */
#include "grid/IShape.h"
#include "grid/ShapeAreaPoint.h"
#include "grid/ShapeCircle.h"
#include "grid/ShapeCone.h"
#include "grid/ShapeDataCircle.h"
#include "grid/ShapeDataCone.h"
#include "grid/ShapeDataGrid.h"
#include "grid/ShapeDataRectangle.h"
#include "grid/ShapeDataRing.h"
#include "grid/ShapeFactory.h"
#include "grid/ShapeGrid.h"
#include "grid/ShapeRectangle.h"
#include "grid/ShapeRing.h"
#include "grid/ShapeUtils.h"
#include "platform/core/IDisposable.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ShapeTests {
namespace {

using namespace Cindral::Shapes;

// NaN needs rows of its own: every ordered comparison with it is false, so a setter that only
// rejected values <= 0 would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Takes the vector by value and moves it into shared read-only storage, so a shape, its data and
// the test can hold one and the same collection. The factory test relies on this when it compares
// the pointers.
ShapeVectors Cells(std::vector<glm::vec3> cells)
{
    return std::make_shared<const std::vector<glm::vec3>>(std::move(cells));
}

// Counts what a listener hears and keeps the last geometry.
struct Heard {
    // Reaches 1 within Listen itself, because AddListener calls the new listener at once.
    int count = 0;
    ShapeGeometry last;
    std::unique_ptr<Brasswick::Engine::IDisposable> unsubscriber;

    // The lambda keeps a raw pointer to this Heard, so the object must stay at its address while
    // it is subscribed; moving it would leave the shape calling the old place.
    void Listen(Shape& shape)
    {
        shape.AddListener([this](const ShapeGeometry& geometry) {
            ++count;
            last = geometry;
        }, unsubscriber);
    }
};

// One row of the setter table: how to build the shape, what to call on it and what must hold
// afterwards.
struct SetterCase {
    std::string name;
    // A builder rather than a ready shape, so each row starts from the same state and no setter
    // call leaks into the next row.
    std::function<std::shared_ptr<Shape>()> make;
    std::function<void(Shape&)> set;
    // Whether listeners are told, which is not quite whether the value is stored: SetRangeMax(50)
    // stores 50 yet its row has false here, since it notifies nobody.
    bool accepted;
    // The value the setter is about, read back after the call.
    std::function<float(const Shape&)> read;
    // For an ignored call this is the value the shape had before it, such as 100 for a circle's
    // range.
    float expected;
};

// Asks for range 150 but starts at 100 with a maximum of 150, because the range is clamped to the
// initial maximum of 100. That gap gives the rows room: 120 is stored as it is, 400 is clamped to
// 150, and 100 is a call that changes nothing.
std::shared_ptr<Shape> Circle() { return std::make_shared<ShapeCircle>(glm::vec3(0.0f), 150.0f, 8); }
std::shared_ptr<Shape> Cone() { return std::make_shared<ShapeCone>(glm::vec3(0.0f), 5.0f, 60.0f, 30.0f); }
std::shared_ptr<Shape> Rectangle() { return std::make_shared<ShapeRectangle>(glm::vec3(0.0f), 2.0f, 6.0f, 0.0f); }
std::shared_ptr<Shape> Ring() { return std::make_shared<ShapeRing>(glm::vec3(0.0f), 3.0f, 0.5f, 6); }
std::shared_ptr<Shape> Grid()
{
    return std::make_shared<ShapeGrid>(glm::vec3(0.0f), 1.0f, Cells({{0, 0, 0}, {1, 0, 0}}), Cells({{0, 0, 0}, {0, 0, 0}}));
}

// The reference form of dynamic_cast throws std::bad_cast on a mismatch, so a row that pairs a
// setter or reader with the wrong kind fails instead of touching another type's fields. The const
// overload below serves the readers, which only get a const Shape.
template <class S>
S& As(Shape& shape) { return dynamic_cast<S&>(shape); }
template <class S>
const S& As(const Shape& shape) { return dynamic_cast<const S&>(shape); }

// The readers share one signature so that any of them fits SetterCase::read. Smoothness is an int
// and is converted; the small values used here are exact as floats.
float RangeOf(const Shape& s) { return s.Range(); }
float RangeMaxOf(const Shape& s) { return s.RangeMax(); }
float SmoothnessOf(const Shape& s) { return static_cast<float>(s.Smoothness()); }
float OffsetXOf(const Shape& s) { return s.Offset().x; }
float AngleOf(const Shape& s) { return As<ShapeCone>(s).TotalAngle(); }
float ConeTurnOf(const Shape& s) { return As<ShapeCone>(s).RotationOffset(); }
float RectangleTurnOf(const Shape& s) { return As<ShapeRectangle>(s).RotationOffset(); }
float WidthOf(const Shape& s) { return As<ShapeRectangle>(s).Width(); }
float ThicknessOf(const Shape& s) { return As<ShapeRing>(s).Thickness(); }
float NodeSizeOf(const Shape& s) { return As<ShapeGrid>(s).NodeSize(); }

// Every setter: an accepted call stores its rule's value and tells each of two listeners once,
// with a geometry built after the change; an ignored one keeps the value and tells nobody.
TEST(ShapeTest, SettersStoreByTheirRuleAndNotifyOnlyWhenAccepted)
{
    // Kept alive for the whole loop because a rectangle logs a line for each geometry it builds.
    const LogCapture quiet;
    // Angles are tested before they are wrapped: 360 passes as positive and is then stored as 360
    // mod 360 = 0, while a direct 0 is ignored. Turns may be negative and keep their sign: 725 -
    // 720 = 5, and -370 becomes -10, not 350.
    const std::vector<SetterCase> cases = {
        {"range within the maximum", Circle, [](Shape& s) { s.SetRange(120.0f); }, true, RangeOf, 120.0f},
        {"range above the maximum is clamped", Circle, [](Shape& s) { s.SetRange(400.0f); }, true, RangeOf, 150.0f},
        {"unchanged range still notifies", Circle, [](Shape& s) { s.SetRange(100.0f); }, true, RangeOf, 100.0f},
        {"range 0 ignored", Circle, [](Shape& s) { s.SetRange(0.0f); }, false, RangeOf, 100.0f},
        {"negative range ignored", Circle, [](Shape& s) { s.SetRange(-3.0f); }, false, RangeOf, 100.0f},
        {"NaN range ignored", Circle, [](Shape& s) { s.SetRange(kNaN); }, false, RangeOf, 100.0f},
        {"infinite range ignored", Circle, [](Shape& s) { s.SetRange(kInf); }, false, RangeOf, 100.0f},
        {"maximum stored silently", Circle, [](Shape& s) { s.SetRangeMax(50.0f); }, false, RangeMaxOf, 50.0f},
        {"lower maximum leaves the range", Circle, [](Shape& s) { s.SetRangeMax(50.0f); }, false, RangeOf, 100.0f},
        {"maximum 0 ignored", Circle, [](Shape& s) { s.SetRangeMax(0.0f); }, false, RangeMaxOf, 150.0f},
        {"smoothness stored", Circle, [](Shape& s) { s.SetSmoothness(5); }, true, SmoothnessOf, 5.0f},
        {"smoothness 0 raised to 1", Circle, [](Shape& s) { s.SetSmoothness(0); }, true, SmoothnessOf, 1.0f},
        {"negative smoothness raised to 1", Ring, [](Shape& s) { s.SetSmoothness(-4); }, true, SmoothnessOf, 1.0f},
        {"offset stored", Circle, [](Shape& s) { s.SetOffset({2, 0, 0}); }, true, OffsetXOf, 2.0f},
        {"NaN offset ignored", Circle, [](Shape& s) { s.SetOffset({kNaN, 0, 0}); }, false, OffsetXOf, 0.0f},
        {"angle stored", Cone, [](Shape& s) { As<ShapeCone>(s).SetTotalAngle(120.0f); }, true, AngleOf, 120.0f},
        {"angle modulo 360", Cone, [](Shape& s) { As<ShapeCone>(s).SetTotalAngle(400.0f); }, true, AngleOf, 40.0f},
        {"angle 360 becomes 0", Cone, [](Shape& s) { As<ShapeCone>(s).SetTotalAngle(360.0f); }, true, AngleOf, 0.0f},
        {"angle 0 ignored", Cone, [](Shape& s) { As<ShapeCone>(s).SetTotalAngle(0.0f); }, false, AngleOf, 60.0f},
        {"negative angle ignored", Cone, [](Shape& s) { As<ShapeCone>(s).SetTotalAngle(-90.0f); }, false, AngleOf, 60.0f},
        {"cone turn modulo 360", Cone, [](Shape& s) { As<ShapeCone>(s).SetRotationOffset(725.0f); }, true, ConeTurnOf, 5.0f},
        {"cone turn keeps its sign", Cone, [](Shape& s) { As<ShapeCone>(s).SetRotationOffset(-370.0f); }, true, ConeTurnOf, -10.0f},
        {"NaN cone turn ignored", Cone, [](Shape& s) { As<ShapeCone>(s).SetRotationOffset(kNaN); }, false, ConeTurnOf, 30.0f},
        {"rectangle turn 360 becomes 0", Rectangle, [](Shape& s) { As<ShapeRectangle>(s).SetRotationOffset(360.0f); }, true, RectangleTurnOf, 0.0f},
        {"width stored", Rectangle, [](Shape& s) { As<ShapeRectangle>(s).SetWidth(3.5f); }, true, WidthOf, 3.5f},
        {"width 0 ignored", Rectangle, [](Shape& s) { As<ShapeRectangle>(s).SetWidth(0.0f); }, false, WidthOf, 2.0f},
        {"thickness stored", Ring, [](Shape& s) { As<ShapeRing>(s).SetThickness(1.0f); }, true, ThicknessOf, 1.0f},
        {"negative thickness ignored", Ring, [](Shape& s) { As<ShapeRing>(s).SetThickness(-1.0f); }, false, ThicknessOf, 0.5f},
        {"infinite thickness ignored", Ring, [](Shape& s) { As<ShapeRing>(s).SetThickness(kInf); }, false, ThicknessOf, 0.5f},
        {"node size stored", Grid, [](Shape& s) { As<ShapeGrid>(s).SetNodeSize(2.0f); }, true, NodeSizeOf, 2.0f},
        {"node size 0 ignored", Grid, [](Shape& s) { As<ShapeGrid>(s).SetNodeSize(0.0f); }, false, NodeSizeOf, 1.0f},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Shape> shape = c.make();
        // Declared after the shape, so both recorders and their unsubscribers are destroyed while
        // the shape still exists.
        Heard first, second;
        first.Listen(*shape);
        second.Listen(*shape);
        c.set(*shape);
        EXPECT_FLOAT_EQ(c.read(*shape), c.expected);
        // Added to the one call from subscribing: an accepted setter must bring each count to
        // exactly 2, an ignored or silent one must leave it at 1.
        const int told = c.accepted ? 1 : 0;
        EXPECT_EQ(first.count, 1 + told);
        EXPECT_EQ(second.count, 1 + told);
        if (c.accepted) {
            // Compares exactly with a geometry built now, after the setter. A listener told before
            // the new value was stored would hold the old vertices and fail here.
            EXPECT_EQ(second.last.vertices, shape->GetGeometry().vertices);
        }
    }
}

// A new listener hears the current geometry at once; after its unsubscriber is disposed it
// hears no more, and a shape without listeners builds nothing on a setter.
TEST(ShapeTest, AddListenerCallsAtOnceAndDisposeRemoves)
{
    ShapeCircle circle(glm::vec3(0.0f), 2.0f, 6);
    Heard heard;
    heard.Listen(circle);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(heard.last.vertices.size(), 6u);
    heard.unsubscriber->Dispose();
    // 9 differs from 6 and would be accepted, so a listener still attached would raise the count
    // to 2.
    circle.SetSmoothness(9);
    EXPECT_EQ(heard.count, 1);
    EXPECT_FALSE(circle.HasListeners());
}

// The range a shape is built with: circle, cone and rectangle keep it as their maximum (so a
// later setter can reach it); the ring keeps 100. Smoothness follows each kind's rule.
TEST(ShapeTest, ConstructorsSetTheMaximumAndSmoothnessPerKind)
{
    struct Case {
        std::string name;
        std::shared_ptr<Shape> shape;
        float rangeMax;
        // The range after asking for 150 once more, now that the constructor has finished.
        float rangeAfterSetter;
    };
    const std::vector<Case> cases = {
        {"circle", std::make_shared<ShapeCircle>(glm::vec3(0.0f), 150.0f, 8), 150.0f, 150.0f},
        {"cone", std::make_shared<ShapeCone>(glm::vec3(0.0f), 150.0f, 90.0f, 0.0f), 150.0f, 150.0f},
        {"rectangle", std::make_shared<ShapeRectangle>(glm::vec3(0.0f), 2.0f, 150.0f, 0.0f), 150.0f, 150.0f},
        {"ring", std::make_shared<ShapeRing>(glm::vec3(0.0f), 150.0f, 0.5f, 8), 100.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four were built with 150 and are cut to 100, so raising the maximum in the
        // constructor does not bring back the range first asked for.
        EXPECT_FLOAT_EQ(c.shape->Range(), 100.0f);
        EXPECT_FLOAT_EQ(c.shape->RangeMax(), c.rangeMax);
        // Circle, cone and rectangle now have a maximum of 150 and reach it; the ring's is still
        // 100, so the same call is clamped again.
        c.shape->SetRange(150.0f);
        EXPECT_FLOAT_EQ(c.shape->Range(), c.rangeAfterSetter);
    }

    // A cone gets one segment per whole degree, the fraction dropped: 45.7 gives 45.
    EXPECT_EQ(ShapeCone(glm::vec3(0.0f), 5.0f, 45.7f, 0.0f).Smoothness(), 45);
    // Width 2.9 gives 3, the whole part plus one. Width 2 gives 3 as well, which is why the ray
    // test expects 3 + 1 = 4 rays from it.
    EXPECT_EQ(ShapeRectangle(glm::vec3(0.0f), 2.9f, 5.0f, 0.0f).Smoothness(), 3);
    EXPECT_EQ(ShapeGrid(glm::vec3(0.0f), 1.5f, Cells({}), Cells({})).Smoothness(), 2);
    const ShapeRectangle turned(glm::vec3(0.0f), 2.0f, 5.0f, -450.0f);
    // The constructor wraps the turn as the setter does, sign kept: -450 + 360 = -90.
    EXPECT_FLOAT_EQ(turned.RotationOffset(), -90.0f);

    // A full circle of cone stores angle 0 but keeps 360 segments: its band collapses onto one
    // direction.
    ShapeCone full(glm::vec3(0.0f), 5.0f, 360.0f, 0.0f);
    EXPECT_FLOAT_EQ(full.TotalAngle(), 0.0f);
    EXPECT_EQ(full.Smoothness(), 360);
    const ShapeGeometry band = full.GetGeometry();
    // Each direction owns four vertices, so 360 segments have 361 directions and the last one
    // starts at index 4 * 360 = 1440. With a total angle of 0 it points the same way as the first,
    // hence the exact comparison.
    EXPECT_EQ(band.vertices.front(), band.vertices[4 * 360]);
}

// Data of some shape kind none of the five know.
class PlainShape : public IShape {
public:
    // A non-zero offset, so the fallback circle can be seen to take it from the data instead of
    // using the origin.
    glm::vec3 GetOffset() const override { return {4, 0, 2}; }
};

// The factory builds the matching kind with the data's values, and a circle of range 1 and
// smoothness 10 at the data's offset for a kind it does not know. A live shape's snapshot
// holds its current values (a rectangle its own width and length; a grid the same
// collections).
TEST(ShapeTest, FactoryBuildsEachKindAndSnapshotsRoundTrip)
{
    const glm::vec3 offset(1, 0, -1);
    const ShapeVectors nodes = Cells({{0, 0, 0}, {1, 0, 2}});
    const ShapeVectors slopes = Cells({{0, 0, 0}, {5, 0, 0}});

    // The cast yields null for any other kind, and the ASSERT stops the test before the pointer is
    // used. The data is a temporary that is gone after this statement, so the shape must hold its
    // own values for the checks below.
    const auto circle = std::dynamic_pointer_cast<ShapeCircle>(ShapeFactory::Create(ShapeDataCircle(offset, 4.0f, 12)));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Offset(), offset);
    EXPECT_FLOAT_EQ(circle->Range(), 4.0f);
    EXPECT_EQ(circle->Smoothness(), 12);

    const auto cone = std::dynamic_pointer_cast<ShapeCone>(ShapeFactory::Create(ShapeDataCone(offset, 6.0f, 70.0f, 15.0f)));
    ASSERT_NE(cone, nullptr);
    const auto coneData = cone->CreateData();
    EXPECT_FLOAT_EQ(coneData->range, 6.0f);
    EXPECT_FLOAT_EQ(coneData->angle, 70.0f);
    EXPECT_FLOAT_EQ(coneData->rotationOffset, 15.0f);

    const auto rectangle =
        std::dynamic_pointer_cast<ShapeRectangle>(ShapeFactory::Create(ShapeDataRectangle(offset, 2.0f, 7.0f, 30.0f)));
    ASSERT_NE(rectangle, nullptr);
    // Width and length differ (2 and 7), so swapping them in the factory or in the snapshot would
    // show up.
    EXPECT_FLOAT_EQ(rectangle->Width(), 2.0f);
    EXPECT_FLOAT_EQ(rectangle->Range(), 7.0f);
    const auto rectangleData = rectangle->CreateData();
    EXPECT_FLOAT_EQ(rectangleData->GetWidth(), 2.0f);
    EXPECT_FLOAT_EQ(rectangleData->GetRange(), 7.0f);
    EXPECT_FLOAT_EQ(rectangleData->GetRotationOffset(), 30.0f);

    const auto ring = std::dynamic_pointer_cast<ShapeRing>(ShapeFactory::Create(ShapeDataRing(offset, 3.0f, 0.4f, 16)));
    ASSERT_NE(ring, nullptr);
    const auto ringData = ring->CreateData();
    EXPECT_FLOAT_EQ(ringData->thickness, 0.4f);
    EXPECT_EQ(ringData->smoothness, 16);

    const auto grid = std::dynamic_pointer_cast<ShapeGrid>(ShapeFactory::Create(ShapeDataGrid(offset, 2.0f, nodes, slopes)));
    ASSERT_NE(grid, nullptr);
    const auto gridData = grid->CreateData();
    // Compares shared pointers, not contents: the snapshot must refer to the very collection
    // passed in, and an equal copy would fail.
    EXPECT_EQ(gridData->nodes, nodes);
    EXPECT_EQ(gridData->slopes, slopes);
    EXPECT_FLOAT_EQ(gridData->nodeSize, 2.0f);

    const auto fallback = std::dynamic_pointer_cast<ShapeCircle>(ShapeFactory::Create(PlainShape()));
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->Offset(), glm::vec3(4, 0, 2));
    EXPECT_FLOAT_EQ(fallback->Range(), 1.0f);
    EXPECT_EQ(fallback->Smoothness(), 10);
}

// An area whose outline is the given points, centred on the first.
class Outline : public IShapeArea {
public:
    explicit Outline(std::vector<glm::vec3> points) : points(std::move(points)) {}
    std::vector<glm::vec3> GetOutlineVertices() const override { return points; }
    // Needs at least one point; front() on an empty vector is undefined.
    glm::vec3 GetCenter() const override { return points.front(); }

private:
    std::vector<glm::vec3> points;
};

// Which points each kind's area holds, through ShapeUtils (centre at the origin, looking
// along +x): circle up to its range inclusive, cone within half its angle, ring between its
// rims; rectangle and grid never. The data's offset is not added to the centre.
TEST(ShapeTest, InAreaPerKind)
{
    const glm::vec3 center(0.0f);
    // With the centre at the origin, this point and the direction towards it are the same vector.
    // Only its direction matters to the cone; its length is not the range.
    const glm::vec3 lookAt(5, 0, 0);
    // The offset lies far outside the range of 2, so the rows can tell whether it is applied: (10,
    // 0, 0) is at distance 10 from the centre and must be outside.
    const ShapeDataCircle circle(glm::vec3(10, 0, 0), 2.0f, 8);
    const ShapeDataCone cone(glm::vec3(0.0f), 5.0f, 90.0f, 0.0f);
    const ShapeDataRing ring(glm::vec3(0.0f), 3.0f, 1.0f, 8);
    const ShapeDataRectangle rectangle(glm::vec3(0.0f), 10.0f, 10.0f, 0.0f);
    const ShapeDataGrid grid(glm::vec3(0.0f), 1.0f, Cells({{0, 0, 0}}), Cells({{0, 0, 0}}));
    struct Case {
        std::string name;
        // Points at the data objects above, which outlive the table; the row does not own them.
        const IShape* data;
        glm::vec3 point;
        bool inside;
    };
    // Each cone row isolates one limit. Half the angle is 45 degrees: (3, 0, 2.9) lies at about 44
    // and passes, (3, 0, 3.2) at about 46.8 fails although its distance of about 4.4 is within 5,
    // and (5.5, 0, 0) is on the axis but too far. The ring spans 3 - 1 = 2 to 3, with the inner
    // rim included.
    const std::vector<Case> cases = {
        {"circle edge", &circle, {0, 0, 2}, true},
        {"circle past the edge", &circle, {0, 0, 2.01f}, false},
        {"circle around its offset", &circle, {10, 0, 0}, false},
        {"cone on its axis", &cone, {4, 0, 0}, true},
        {"cone just inside half the angle", &cone, {3, 0, 2.9f}, true},
        {"cone past half the angle", &cone, {3, 0, 3.2f}, false},
        {"cone beyond the range", &cone, {5.5f, 0, 0}, false},
        {"ring between the rims", &ring, {0, 0, -2.5f}, true},
        {"ring inner rim", &ring, {2, 0, 0}, true},
        {"ring inside the hole", &ring, {1.5f, 0, 0}, false},
        {"ring outside", &ring, {3.5f, 0, 0}, false},
        {"rectangle never", &rectangle, {1, 0, 0}, false},
        {"grid never", &grid, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShapeUtils::InArea(*c.data, center, lookAt, ShapeAreaPoint(c.point)), c.inside);
    }
    // One vertex that passes is enough, wherever it stands in the outline.
    EXPECT_TRUE(ShapeUtils::InArea(circle, center, lookAt, Outline({{9, 0, 9}, {8, 0, 0}, {1, 0, 1}})));
    // The same outline without its last point. The remaining distances, about 12.7 and 8, both
    // exceed 2, so it was (1, 0, 1), at about 1.41, that let the outline above pass.
    EXPECT_FALSE(ShapeUtils::InArea(circle, center, lookAt, Outline({{9, 0, 9}, {8, 0, 0}})));
}

} // namespace
} // namespace ShapeTests
