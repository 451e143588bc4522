#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class FieldReader;
}

namespace Cindral::Tools {

class AnimViewerEvent;

// Reads a model's stored event list: each entry is an object whose "type" names the kind
// ("AnimViewerEventSimple", ...) beside that kind's fields. An entry of an unknown kind, or
// with a field it cannot use, is a load error naming the file and the field; it is left out
// and the rest of the list loads.
class AnimViewerEventReader {
public:
    static std::vector<std::shared_ptr<AnimViewerEvent>> ReadList(const Brasswick::Engine::FieldReader& fields,
                                                                  std::string_view name);
    // A fresh event of the kind; null for an unknown one.
    static std::shared_ptr<AnimViewerEvent> Create(std::string_view kind);
};

} // namespace Cindral::Tools
