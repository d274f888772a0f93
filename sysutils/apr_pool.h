// APR's start-up and its memory pools. A constructor that APR fails throws std::bad_alloc.
#pragma once

#include <cstdint>
#include <memory>

struct apr_pool_t;

namespace SysUtils {

// Keeps APR started and owns the root pool.
class AprRoot : public std::enable_shared_from_this<AprRoot> {
 public:
  // Made on first use. It ends when the library unloads or, should a pool outlive that moment (a
  // host that exits with a model still running), with the last pool. After that, this throws.
  static AprRoot* Instance();

  virtual ~AprRoot();
  AprRoot(const AprRoot&) = delete;
  AprRoot& operator=(const AprRoot&) = delete;

  apr_pool_t* GetRootPool() const { return m_pool; }

 private:
  AprRoot();

  apr_pool_t* m_pool = nullptr;
};

// A child of the root pool.
class AprPool {
 public:
  explicit AprPool(std::uint32_t maxFree);
  virtual ~AprPool();
  AprPool(const AprPool&) = delete;
  AprPool& operator=(const AprPool&) = delete;

  // Frees all that was made in the pool, which stays usable.
  void Clear();
  apr_pool_t* GetHandle() const { return m_pool; }
  // Limits the released memory that is kept for reuse. All pools share one allocator and one limit.
  void SetMaxFree(std::uint32_t bytes);

 private:
  std::shared_ptr<AprRoot> m_root;
  apr_pool_t* m_pool;
};

// The base of every object that keeps APR records.
class AprObject {
 public:
  virtual ~AprObject() = default;

  AprPool& GetPool() { return m_pool; }

 private:
  AprPool m_pool{1024 * 1024};
};

}  // namespace SysUtils
