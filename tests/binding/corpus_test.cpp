#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "tests/support/fixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// The target aborts on what it finds, and so do the sanitizers.
TEST(FuzzCorpus, StillDoesNoHarm) {
  int replayed = 0;
  for (const auto& file : std::filesystem::directory_iterator(KOVRA_SOURCE_DIR "/fuzz/corpus")) {
    const std::string input = ReadFile(file.path().string());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    ++replayed;
  }
  EXPECT_GT(replayed, 0);
}
