#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "examples/stand_in_server.h"
#include "tests/plugin/host.h"
#include "tests/support/eventually.h"
#include "tests/support/scoped_time_zone.h"

using Exchange = StandInServer::Exchange;
using Texts = std::vector<std::string>;

// The built library in a host, and a server for it that notes each request.
class LoadedLibrary : public testing::Test {
 protected:
  // Returns once the library knows the server's newest alarm.
  void ConnectAndWait() {
    ASSERT_TRUE(host.Connect(server.Port()));
    WaitForPolls(1);
  }

  // Waits for further id queries. Three see a new alarm through: the first may have been answered
  // before it was raised, and the third shows that the cycle of the second is over.
  void WaitForPolls(int more = 3) {
    const auto polls = [&] {
      return std::ranges::count_if(Requests(), [](auto& r) { return r.starts_with("since"); });
    };
    const auto wanted = polls() + more;
    ASSERT_TRUE(Eventually([&] { return polls() >= wanted; }));
  }

  // Each as "last", "since <id>" or "get <id>".
  Texts Requests() {
    const std::lock_guard lock(m_mutex);
    return m_requests;
  }

  // Sets what the server does with each exchange, given in the form of Requests.
  void Meddle(std::function<void(const std::string& request, Exchange&)> meddler) {
    const std::lock_guard lock(m_mutex);
    m_meddler = std::move(meddler);
  }

 private:
  void Note(Exchange& exchange) {
    const std::string id = std::to_string(exchange.id);
    const std::string request = exchange.operation == "GetLastAlarmID" ? "last"
                                : exchange.operation == "GetAlarm"     ? "get " + id
                                                                       : "since " + id;
    std::unique_lock lock(m_mutex);
    m_requests.push_back(request);
    const auto meddler = m_meddler;
    lock.unlock();
    if (meddler) meddler(request, exchange);
  }

  std::mutex m_mutex;
  Texts m_requests;
  std::function<void(const std::string&, Exchange&)> m_meddler;

 protected:
  const ScopedTimeZone zone{"CET-1"};
  const ListFolder lists;
  StandInServer server{[this](Exchange& exchange) { Note(exchange); }};
  const SharedLibrary library{KOVRA_LIBRARY};
  Host host{library};
};
