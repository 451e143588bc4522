/*
 * Ties a floor block to its saved record and to the search container. Awake and Prepare both read
 * the tile width that the cell geometry depends on; Prepare then stamps the block's position into
 * the record and registers it, and OnDestroy takes it out again. On restore Inject swaps the whole
 * record object, so a pointer taken from data earlier no longer refers to the block's state.
 */
#include "entities/QuickMetal.h"

#include "entities/QuickMetalData.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskInjectDataQuickMetal.h"

#include <cmath>
#include <sstream>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Entities {

QuickMetal::QuickMetal() : data(std::make_shared<QuickMetalData>()) {}
QuickMetal::~QuickMetal() = default;

float QuickMetal::GetHeight() const
{
    return data ? data->height : 0.0f;
}

void QuickMetal::Awake()
{
    ReadWidth();
}

void QuickMetal::ReadWidth()
{
    meshRenderer = GetGameObject()->GetComponent<Brasswick::Engine::MeshRenderer>();
    const std::shared_ptr<Brasswick::Engine::Material> material = meshRenderer ? meshRenderer->SharedMaterial() : nullptr;
    // The text may stand anywhere in the material name; without a renderer or material the width
    // is 1.
    width = material && material->name.find("2x2") != std::string::npos ? 2 : 1;
}

glm::vec3 QuickMetal::OriginPosition() const
{
    const glm::vec3 size = Dimensions();
    // The transform is the block's centre. Width 2 at x = 10 gives 10 - (1 - 0.5) = 9.5, so its
    // cells lie at 9.5 and 10.5; width 1 gives no shift.
    return GetGameObject()->GetTransform().Position() - glm::vec3(size.x * 0.5f - 0.5f, 0.0f, size.z * 0.5f - 0.5f);
}

std::vector<glm::vec3> QuickMetal::CellPositions() const
{
    const glm::vec3 origin = OriginPosition();
    std::vector<glm::vec3> cells;
    cells.reserve(static_cast<std::size_t>(width * width));
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < width; ++z) cells.push_back(origin + glm::vec3(static_cast<float>(x), 0.0f, static_cast<float>(z)));
    }
    return cells;
}

void QuickMetal::Prepare()
{
    // A block added by code is prepared before its first activation: it reads its tile here too.
    ReadWidth();
    data->Position = GetGameObject()->GetTransform().Position();
    baseLocalPosition = GetGameObject()->GetTransform().LocalPosition();
    Config::Search::QuickMetals.Add(this);
}

void QuickMetal::OnDestroy()
{
    Config::Search::QuickMetals.Remove(this);
}

std::vector<std::shared_ptr<Saves::ISavedInjectable>> QuickMetal::GetData() const
{
    // Hands out the live record, not a copy.
    return {data};
}

void QuickMetal::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (index != 0 || !value) return;
    auto record = std::dynamic_pointer_cast<QuickMetalData>(std::move(value));
    if (!record) {
        Brasswick::Engine::Log::Error("[QuickMetal] " + GetGameObject()->Name() +
                                      ": the saved record is not a QuickMetalData; the block keeps its own");
        return;
    }
    // A block never stands below the floor: a broken saved height sinks it flush.
    if (!std::isfinite(record->height) || record->height < 0.0f) {
        // NaN needs the isfinite test above, since it compares false with < 0.
        std::ostringstream message;
        message << "[QuickMetal] " << GetGameObject()->Name() << ": saved height " << record->height
                << " is not a height; the block is restored at 0";
        Brasswick::Engine::Log::Error(message.str());
        record->height = 0.0f;
    }
    // Must come before the move, which leaves record null.
    record->Inject(data.get(), record.get());
    data = std::move(record);
}

std::shared_ptr<Blackbox::Tasks::ITaskInjectData> QuickMetal::GetInjectTask()
{
    return std::make_shared<Buffs::Tasks::TaskInjectDataQuickMetal>(this);
}

} // namespace Cindral::Dungeon::Entities
