#include "sysutils/apr_pool.h"

#include <apr_allocator.h>
#include <apr_general.h>
#include <apr_pools.h>

#include <cstdio>
#include <new>

namespace SysUtils {
namespace {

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
  // A plain pointer stays readable after the exit handlers have let go of `owner`.
  static AprRoot* const instance = owner.get();
  return instance;
}

AprRoot::AprRoot() {
  std::printf("APR Application Instance initiating ...\n");
  if (apr_initialize() != APR_SUCCESS) throw std::bad_alloc();
  m_pool = CreatePool(nullptr);
  LimitFreeMemory(m_pool, 32);
  std::printf("APR Application Instance init done ...\n");
}

AprRoot::~AprRoot() {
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
