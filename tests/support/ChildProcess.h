#pragma once

#include <functional>

namespace support {

// Does the work in a copy of this process, which must not have started a JVM or any thread. Answers its id.
int startChild(const std::function<void()>& work);

// Waits for the child. False when it threw, failed an expectation or crashed.
bool childSucceeds(int child);

}  // namespace support
