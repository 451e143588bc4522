#pragma once

namespace Brasswick::Engine {

// While alive, ALSA's own error messages are dropped instead of printed to stderr. Without a
// sound card, SDL's ALSA driver probing for a device makes ALSA print its failed configuration
// search line by line; the game says once, through its log, that it runs silent instead.
// ALSA is the library SDL loads at run time: it is looked up the same way, and when it is not
// there nothing happens. On destruction ALSA's default handler is back, so errors once a
// device plays are printed as before.
class AlsaErrorSilencer {
public:
    AlsaErrorSilencer();
    ~AlsaErrorSilencer();
    AlsaErrorSilencer(const AlsaErrorSilencer&) = delete;
    AlsaErrorSilencer& operator=(const AlsaErrorSilencer&) = delete;

private:
    void* library = nullptr;
    void* setHandler = nullptr;
};

} // namespace Brasswick::Engine
