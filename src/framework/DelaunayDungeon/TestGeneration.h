#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Routine;
}

namespace Brasswick::DelaunayDungeon {

class Cell;
class DelaunayGeneration;

// Development view of the room graph generator: generates a layout from `seed`, shows a cube
// per cell, logs any pair of cells still overlapping as an error, waits two seconds and starts
// over with the next seed. No game flow creates it.
// Content fields: "cube1x1" (template of a unit cube, optional), "seed" (default 8288).
class TestGeneration : public Engine::Component {
public:
    TestGeneration();
    ~TestGeneration() override;

    void LoadFields(const Engine::FieldReader& fields) override;
    void Start() override;
    void Update() override;

    std::string cube1x1;
    std::int32_t seed = 8288;

private:
    Engine::Routine Run();
    void ClearCubes();
    void AddCube(const std::shared_ptr<Cell>& cell, bool filler);

    std::map<Engine::GameObject*, Cell*> cachedCells;
    std::unique_ptr<DelaunayGeneration> generation;
};

} // namespace Brasswick::DelaunayDungeon
