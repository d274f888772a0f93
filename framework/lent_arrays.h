// The arrays that the model allocates for the host, and frees when they come back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/plugin_model.h"
#include "sysutils/contain.h"

// Free what a record points to. They also take one that is zeroed and only partly filled.
void FreeParts(const PropertyInfo& info);
void FreeParts(const PropertyGroupInfo& group);
void FreeParts(const ChannelTypeExtraInfo& extra);

// Frees a lent array and sets the pointer to null. Refuses a count above `lent`, the number of
// records that the model lends.
template <class Record>
bool TakeBack(Record** records, std::size_t count, std::size_t lent) {
  if (!records || count > lent || (count > 0 && !*records)) return false;
  for (std::size_t i = 0; i < count; ++i) FreeParts((*records)[i]);
  delete[] * records;
  *records = nullptr;
  return true;
}

// Has `describe` allocate a zeroed array, set its count and fill it. When it answers false or runs
// out of memory, what it made so far is freed and the host gets null and 0.
template <class Record, class Describe>
bool Lend(Record** records, std::uint32_t* count, Describe describe) {
  if (!records || !count) return false;
  *records = nullptr;
  *count = 0;
  if (SysUtils::Contain("a call from the host", [&] { return describe(*records, *count); })) {
    return true;
  }
  TakeBack(records, *count, *count);
  *count = 0;
  return false;
}
