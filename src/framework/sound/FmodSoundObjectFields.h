#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class FieldReader;
}

namespace Brasswick::Sound {

class IFmodSoundObject;

// Reads sound objects of any form from component or hook fields: the GUID text of a sound
// asset (FmodSingleSoundObject, FmodRandomSoundObject), an inline {"eventName", "delay"}
// record (FmodSingleSoundData), or null for none. Anything else throws ContentError through
// the reader, naming the field.
class FmodSoundObjectFields {
public:
    static std::shared_ptr<IFmodSoundObject> Read(const Engine::FieldReader& fields, const nlohmann::json& value,
                                                  std::string_view name);
    // The field as a list; a missing field or null gives the empty list, null entries stay
    // in place so indices match the file.
    static std::vector<std::shared_ptr<IFmodSoundObject>> ReadList(const Engine::FieldReader& fields,
                                                                   std::string_view name);
};

} // namespace Brasswick::Sound
