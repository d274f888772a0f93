#include "plugin/alarm_ledger.h"

#include <iterator>
#include <utility>

bool AlarmLedger::Contains(int id) const {
  const auto after = m_runs.upper_bound(id);
  return after != m_runs.begin() && std::prev(after)->second >= id;
}

void AlarmLedger::Insert(Runs::node_type single) {
  const auto joinWithNext = [this](Runs::iterator run) {
    const auto next = std::next(run);
    if (next == m_runs.end() || next->first != run->second + 1) return;
    run->second = next->second;
    m_runs.erase(next);
  };
  const auto run = m_runs.insert(std::move(single)).position;
  joinWithNext(run);
  if (run != m_runs.begin()) joinWithNext(std::prev(run));
}

void AlarmLedger::Trim(int since) {
  constexpr std::size_t kRunsKept = 1024;
  while (m_runs.size() > kRunsKept && m_runs.begin()->second < since) m_runs.erase(m_runs.begin());
}
