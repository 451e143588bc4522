#pragma once

#include <stdexcept>

namespace Brasswick::Engine {

// A scene, template or field that cannot be used as written; the message names the file,
// the object and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Brasswick::Engine
