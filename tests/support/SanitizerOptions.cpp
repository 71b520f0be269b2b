// The sanitizers ask the program for these, so a test behaves the same under CTest, a debugger or by hand.

// The JVM uses segmentation faults for its own ends. GCC 12's runtime guesses the extent of a loaded library's
// thread-local block from its address, and now and then guesses so badly that the leak check crashes.
extern "C" const char* __asan_default_options() { return "handle_segv=0:intercept_tls_get_addr=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The JVM is never shut down, and SDL unloads D-Bus without freeing its tables when no display can be opened.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\nleak:libdbus-1.so\n"; }
