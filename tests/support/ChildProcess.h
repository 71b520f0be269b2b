#pragma once

#include <sys/mman.h>

#include <functional>
#include <new>
#include <type_traits>

namespace support {

// Does the work in a copy of this process, which must not have started a JVM or any thread. Answers its id.
int startChild(const std::function<void()>& work);

// Waits for the child. False when it threw, failed an expectation or crashed.
bool childSucceeds(int child);

// Waits for the child and answers its exit status: 0 when it succeeded, -1 when it crashed or was killed.
int exitStatusOf(int child);

// A value that this process and the children it starts from now on all see, for a child to report in.
template <class T>
class Shared {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  Shared()
      : value_(static_cast<T*>(mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
    if (value_ == MAP_FAILED) throw std::bad_alloc();
    new (value_) T{};
  }
  Shared(const Shared&) = delete;
  ~Shared() { munmap(value_, sizeof(T)); }

  T& operator*() const { return *value_; }
  T* operator->() const { return value_; }

 private:
  T* value_;
};

}  // namespace support
