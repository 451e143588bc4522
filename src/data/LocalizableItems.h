#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class Archive;
}

namespace Brasswick::Localization {
class ILocalizable;
}

namespace Cindral::Dungeon::Data {

class ISkill;

// A list of localisable text items in content: each element names a registered kind that is
// both a record and a localisable item, else the read fails naming the field and the kind. An
// absent list reads as empty.
class LocalizableItems {
public:
    using Items = std::vector<std::shared_ptr<Brasswick::Localization::ILocalizable>>;

    static void Field(Brasswick::Engine::Archive& archive, std::string_view name, Items& items);
    // Binds each item, in list order, to the run-time skill whose texts it shows.
    static void Bind(const Items& items, ISkill* skill);
};

} // namespace Cindral::Dungeon::Data
