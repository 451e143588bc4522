#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

class ContentAsset;

// A serialized object graph: the JSON text and the content assets it refers to. The text
// names each asset by its position in `references`; the save system writes that list beside
// the file and hands it back, position for position, when reading.
struct SerializedData {
    std::string json;
    std::vector<std::shared_ptr<ContentAsset>> references;
};

} // namespace Brasswick::Engine
