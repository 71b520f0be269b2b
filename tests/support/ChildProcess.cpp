/*
 * Runs work in a forked child and turns its outcome into an exit status, which the parent collects
 * once with waitpid.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace support {

int startChild(const std::function<void()>& work) {
  // Output still buffered here would be copied by the fork and printed twice.
  std::fflush(nullptr);
  if (const int child = fork()) return child;

  try {
    work();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  std::fflush(nullptr);
  // Skips the exit handlers and static destructors copied from the parent.
  _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

bool childSucceeds(int child) { return exitStatusOf(child) == 0; }

int exitStatusOf(int child) {
  int status = 0;
  if (child <= 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace support
