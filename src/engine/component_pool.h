#pragma once

#include <cstddef>

namespace engine::component_pool {

// Where components live. The per-frame passes visit thousands of components one after another;
// made by the general heap they sit between their objects, names and handles, a few hundred
// bytes apart, and a pass over them leaves the cache. Here components of one size are cut from
// shared slabs in the order they are made, so a scene's components lie side by side. Under the
// address sanitizer every component goes to the general heap, which then checks its use.
void* Allocate(std::size_t size);
void Free(void* memory, std::size_t size) noexcept;

}  // namespace engine::component_pool
