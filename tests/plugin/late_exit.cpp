// Exits with late_host loaded, and its model running unless a second argument is given.
#include <cstdlib>

#include "examples/shared_library.h"

int main(int argc, char** argv) try {
  static const SharedLibrary* const host = new SharedLibrary(argv[1]);
  return host->Get<bool (*)(bool)>("StartModel")(argc > 2) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception&) {
  return EXIT_FAILURE;
}
