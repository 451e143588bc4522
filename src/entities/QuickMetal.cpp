#include "entities/QuickMetal.h"

#include "entities/QuickMetalData.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskInjectDataQuickMetal.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Entities {

QuickMetal::QuickMetal() : data(std::make_shared<QuickMetalData>()) {}
QuickMetal::~QuickMetal() = default;

float QuickMetal::GetHeight() const
{
    return data ? data->height : 0.0f;
}

void QuickMetal::Prepare()
{
    data->Position = GetGameObject()->GetTransform().Position();
    Config::Search::QuickMetals.Add(this);
}

void QuickMetal::OnDestroy()
{
    Config::Search::QuickMetals.Remove(this);
}

std::vector<std::shared_ptr<Saves::ISavedInjectable>> QuickMetal::GetData() const
{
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
    record->Inject(data.get(), record.get());
    data = std::move(record);
}

std::shared_ptr<Blackbox::Tasks::ITaskInjectData> QuickMetal::GetInjectTask()
{
    return std::make_shared<Buffs::Tasks::TaskInjectDataQuickMetal>(this);
}

} // namespace Cindral::Dungeon::Entities
