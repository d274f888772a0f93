// A process whose last APR object outlives the root's exit handler. The test reads its output.
#include <cstdio>
#include <memory>

#include "sysutils/apr_cond.h"

namespace {

// Built before APR starts, and so destroyed after the root's exit handler has run.
struct LateUser {
  ~LateUser() {
    SysUtils::AprCond another(false);
    event->Signal();
    if (event->Wait()) std::printf("late user ...\n");
  }
  std::unique_ptr<SysUtils::AprCond> event;
} lateUser;

}  // namespace

int main() {
  const SysUtils::AprCond early(false);
  lateUser.event = std::make_unique<SysUtils::AprCond>(false);
}
