// Exits with late_host loaded and its model running. It passes by neither hanging nor crashing.
#include <cstdlib>

#include "examples/shared_library.h"

int main(int, char** argv) try {
  static const SharedLibrary* const host = new SharedLibrary(argv[1]);
  return host->Get<bool (*)()>("StartModel")() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception&) {
  return EXIT_FAILURE;
}
