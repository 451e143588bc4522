/*
 * Keeps one record of played steps for the cinematic, hands that same object out for saving and
 * swaps in the restored one on load.
 */
#include "tasks/interactive/Cinematic.h"

#include "blackbox/BlackboxText.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/interactive/CinematicData.h"

#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Interactive {

// The record exists from construction on, since Initialize uses it without a null test.
Cinematic::Cinematic() : data(std::make_shared<CinematicData>()) {}
Cinematic::~Cinematic() = default;

void Cinematic::Initialize() { data->Init(); }

std::vector<std::shared_ptr<Saves::ISavedInjectable>> Cinematic::GetData() const
{
    // The caller shares the live record, not a copy, so steps marked later show in it too.
    return {data};
}

void Cinematic::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (index != 0 || !value) return;
    auto loaded = std::dynamic_pointer_cast<CinematicData>(value);
    if (!loaded) {
        const auto* object = GetGameObject();
        Brasswick::Engine::Log::Error("Cinematic " + (object ? "'" + object->Name() + "'" : std::string("(no object)")) +
                                      ": a saved record of class " + Blackbox::BlackboxText::TypeName(typeid(*value)) +
                                      " cannot replace its CinematicData; the current record stays");
        return;
    }
    // The loaded record gets its chance to take over links while the old one is still alive; the
    // move below releases this object's share of it and empties loaded.
    loaded->Inject(data.get(), loaded.get());
    data = std::move(loaded);
}

} // namespace Cindral::Dungeon::Interactive
