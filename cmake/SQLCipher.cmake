# The target SQLCipher: a private copy of the library, invisible outside whatever links it.
#
# OpenCV's codecs bring plain libsqlite3 into the process under the same symbol names. With the shared library, the
# order of loading would decide which of the two each call reaches, SQLCipher's calls to itself included.
#
# Debian compiles the archive for programs, and only its profiler's references to stdout and stderr keep it out of a
# shared library. In the copy they lead to variables of its own; the game never turns the profiler on.
find_library(SQLCIPHER_ARCHIVE libsqlcipher.a REQUIRED)
find_path(SQLCIPHER_INCLUDE_DIR sqlcipher/sqlite3.h REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)

set(private_archive ${PROJECT_BINARY_DIR}/generated/libsqlcipher-private.a)
if(${SQLCIPHER_ARCHIVE} IS_NEWER_THAN ${private_archive})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/generated)
  execute_process(COMMAND ${CMAKE_OBJCOPY} --redefine-sym stdout=sqlcipher_stdout --redefine-sym stderr=sqlcipher_stderr
                          ${SQLCIPHER_ARCHIVE} ${private_archive} COMMAND_ERROR_IS_FATAL ANY)
endif()

set(streams ${PROJECT_BINARY_DIR}/generated/SQLCipherStreams.c)
file(CONFIGURE OUTPUT ${streams}
     CONTENT "__attribute__((visibility(\"hidden\"))) void *sqlcipher_stdout, *sqlcipher_stderr;\n")

add_library(SQLCipher INTERFACE)
target_sources(SQLCipher INTERFACE ${streams})
target_include_directories(SQLCipher SYSTEM INTERFACE ${SQLCIPHER_INCLUDE_DIR})
target_link_libraries(SQLCipher INTERFACE ${private_archive} OpenSSL::Crypto)
target_link_options(SQLCipher INTERFACE LINKER:--exclude-libs,libsqlcipher-private.a)
