// Prints its port, raises three alarms once a host has connected, and ends with its standard input.
#include <cstdio>

#include "examples/stand_in_server.h"

int main() try {
  StandInServer server([&server](const StandInServer::Exchange& exchange) {
    if (exchange.operation != "GetLastAlarmID") return;
    server.Raise({.code = "S1", .name = "Zoë", .lastName = "O'Neil", .group = "Staff"});
    server.Raise({});
    server.Raise({.code = "S2", .name = "Max", .lastName = "Marauder", .group = "Banned"});
  });
  std::printf("%d\n", server.Port());
  std::fflush(stdout);
  while (std::getchar() != EOF) continue;
} catch (const std::exception& error) {
  std::fprintf(stderr, "demo_server: %s\n", error.what());
  return 1;
}
