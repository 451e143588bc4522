/*
 * Swaps ALSA's error handler for an empty function for the life of one object, looking the setter
 * up at run time instead of linking to it.
 */
#include "platform/audio/AlsaErrorSilencer.h"

#include <dlfcn.h>

namespace Brasswick::Engine {

namespace {

// ALSA's error handler and the call that installs one (null puts the default back).
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void Discard(const char*, int, const char*, int, const char*, ...) {}

} // namespace

AlsaErrorSilencer::AlsaErrorSilencer()
{
    library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return;
    }
    // A null result leaves the handler alone, and the destructor then only closes the library.
    setHandler = ::dlsym(library, "snd_lib_error_set_handler");
    if (setHandler) {
        reinterpret_cast<SetErrorHandler>(setHandler)(Discard);
    }
}

AlsaErrorSilencer::~AlsaErrorSilencer()
{
    // The handler goes back first, since dlclose may unload the code that setHandler points to.
    if (setHandler) {
        reinterpret_cast<SetErrorHandler>(setHandler)(nullptr);
    }
    if (library) {
        ::dlclose(library);
    }
}

} // namespace Brasswick::Engine
