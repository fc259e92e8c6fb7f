#pragma once
// How a program ends. Both are thrown, never returned, so that a chain or an End called
// from any handler (a form's Load included) unwinds the whole program at once. They are
// not DosErrors: an error handler that tests numbers never sees them. Every catch-all in
// the platform must rethrow them. A real run's chain does not throw: it starts the next
// program in place (Dos::Options::chainInPlace) and throws only when that fails.

#include <string>

namespace dos {

// End this program and start the named executable of the program directory
// ("dv32_CAL.exe" names dv32_CAL; the ".exe" is dropped and case is ignored).
struct ChainRequest {
  std::string program;
};

// End this program without starting another (the End statement).
struct EndRequest {};

}  // namespace dos
