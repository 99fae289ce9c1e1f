#include "engine/component_pool.h"

#include <mutex>
#include <new>

namespace engine::component_pool {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;        // slot sizes are multiples of this
constexpr std::size_t kLargest = 1024;    // larger components go to the general heap
constexpr std::size_t kSlab = 64 * 1024;  // cut into slots of one size
constexpr std::align_val_t kSlabAlignment{64};

struct FreeSlot {
  FreeSlot* next;
};

struct SizeClass {
  FreeSlot* free = nullptr;
  char* next = nullptr;  // the unused rest of the newest slab
  char* end = nullptr;
};

// Components may be made on one thread and freed on another (a world made by a test's thread),
// so one pool serves all, behind a lock that is taken only to make or free a component.
struct Pool {
  std::mutex mutex;
  SizeClass classes[kLargest / kGrain];
};

Pool& ThePool() {
  // Never destroyed: a component freed while the program exits must still find it. Its slabs
  // are kept for reuse for the same reason.
  static Pool* pool = new Pool;
  return *pool;
}

std::size_t SlotSize(std::size_t size) {
  return (size + kGrain - 1) / kGrain * kGrain;
}

}  // namespace

void* Allocate(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t slot = SlotSize(size);
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  SizeClass& c = pool.classes[slot / kGrain - 1];
  if (FreeSlot* reused = c.free) {
    c.free = reused->next;
    return reused;
  }
  if (c.next == nullptr || static_cast<std::size_t>(c.end - c.next) < slot) {
    c.next = static_cast<char*>(::operator new(kSlab, kSlabAlignment));
    c.end = c.next + kSlab / slot * slot;
  }
  void* memory = c.next;
  c.next += slot;
  return memory;
}

void Free(void* memory, std::size_t size) noexcept {
  if (!memory) return;
  if (!kPooled || size == 0 || size > kLargest) {
    ::operator delete(memory);
    return;
  }
  const std::size_t slot = SlotSize(size);
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  SizeClass& c = pool.classes[slot / kGrain - 1];
  auto* freed = static_cast<FreeSlot*>(memory);
  freed->next = c.free;
  c.free = freed;
}

}  // namespace engine::component_pool
