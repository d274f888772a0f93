#pragma once

#include <cstdint>
#include <map>

// Which alarms have been delivered, so that none is delivered twice when the server lists its ids
// out of order or more than once. It keeps runs of consecutive ids, and so stays small.
class AlarmLedger {
 public:
  bool Contains(int id) const;
  // Runs `deliver` and notes the id, unless that throws. The memory for the note is taken first, so
  // that no alarm is delivered without one.
  template <class Deliver>
  void Record(int id, Deliver deliver) {
    Runs spare{{id, id}};
    deliver();
    Insert(spare.extract(spare.begin()));
  }

  // Forgets the oldest runs beyond a fixed number, but none that reaches `since`: the server will
  // list those ids again.
  void Trim(int since);

 private:
  using Runs = std::map<std::int64_t, std::int64_t>;  // From the first id of a run to its last.

  void Insert(Runs::node_type single);

  Runs m_runs;
};
