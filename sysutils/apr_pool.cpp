#include "sysutils/apr_pool.h"

#include <apr_allocator.h>
#include <apr_general.h>
#include <apr_pools.h>

#include <atomic>
#include <cstdio>
#include <new>
#include <stdexcept>

namespace SysUtils {
namespace {

// Unlike the root's owner, this stays readable after the exit handlers have run.
std::atomic<AprRoot*> liveRoot = nullptr;

apr_pool_t* CreatePool(apr_pool_t* parent) {
  apr_pool_t* pool = nullptr;
  if (apr_pool_create_ex(&pool, parent, nullptr, nullptr) != APR_SUCCESS) throw std::bad_alloc();
  return pool;
}

void LimitFreeMemory(apr_pool_t* pool, std::uint32_t bytes) {
  if (apr_allocator_t* allocator = apr_pool_allocator_get(pool)) {
    apr_allocator_max_free_set(allocator, bytes);
  }
}

}  // namespace

AprRoot* AprRoot::Instance() {
  static const std::shared_ptr<AprRoot> owner(new AprRoot);
  if (!liveRoot) throw std::runtime_error("APR has ended");
  return liveRoot;
}

AprRoot::AprRoot() {
  std::printf("APR Application Instance initiating ...\n");
  if (apr_initialize() != APR_SUCCESS) throw std::bad_alloc();
  m_pool = CreatePool(nullptr);
  LimitFreeMemory(m_pool, 32);
  liveRoot = this;
  std::printf("APR Application Instance init done ...\n");
}

AprRoot::~AprRoot() {
  liveRoot = nullptr;
  apr_pool_clear(m_pool);
  apr_terminate();
  std::printf("APR Application Instance fini done ...\n");
}

AprPool::AprPool(std::uint32_t maxFree)
    : m_root(AprRoot::Instance()->shared_from_this()), m_pool(CreatePool(m_root->GetRootPool())) {
  SetMaxFree(maxFree);
}

AprPool::~AprPool() { apr_pool_destroy(m_pool); }

void AprPool::Clear() { apr_pool_clear(m_pool); }

void AprPool::SetMaxFree(std::uint32_t bytes) { LimitFreeMemory(m_pool, bytes); }

}  // namespace SysUtils
