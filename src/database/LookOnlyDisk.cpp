#include "database/LookOnlyDisk.h"

#include <sqlcipher/sqlite3.h>

#include <cstring>

namespace database {
namespace {

// SQLite's own locks, but for SHARED ones, are only pretended: nothing is written, and a writer's lock would need the
// file open for writing. The log is read into memory (the connection's locking mode is exclusive), so the index beside
// it is never opened.
struct File {
  sqlite3_file base;
  sqlite3_file* real;  // just after this, in the space that SQLite gives; no methods for a file that is not there
  bool scratch;        // a temporary file of SQLite's own, outside the data folder, which it may write
};

// Put over whichever disk is SQLite's default when a file is looked at.
struct Disk {
  sqlite3_vfs vfs;
  sqlite3_vfs* real = nullptr;
};

Disk disk;

constexpr int kScratchFlags =
    SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_TRANSIENT_DB | SQLITE_OPEN_SUBJOURNAL;

File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
bool isThere(sqlite3_file* file) { return of(file).real->pMethods != nullptr; }
const sqlite3_io_methods& realMethods(sqlite3_file* file) { return *of(file).real->pMethods; }

template <auto member, int absent, class... Arguments>
int passOn(sqlite3_file* file, Arguments... arguments) {
  return isThere(file) ? (realMethods(file).*member)(of(file).real, arguments...) : absent;
}

// What is not there reads as a file of no bytes.
int read(sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
  if (isThere(file)) return realMethods(file).xRead(of(file).real, bytes, amount, offset);
  std::memset(bytes, 0, amount);
  return SQLITE_IOERR_SHORT_READ;
}

int write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
  if (!of(file).scratch) return SQLITE_READONLY;
  return realMethods(file).xWrite(of(file).real, bytes, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
  return of(file).scratch ? realMethods(file).xTruncate(of(file).real, size) : SQLITE_READONLY;
}

int sync(sqlite3_file* file, int flags) {
  return of(file).scratch ? realMethods(file).xSync(of(file).real, flags) : SQLITE_OK;
}

int lock(sqlite3_file* file, int level) {
  return level == SQLITE_LOCK_SHARED ? passOn<&sqlite3_io_methods::xLock, SQLITE_OK>(file, level) : SQLITE_OK;
}

int unlock(sqlite3_file* file, int level) {
  return level == SQLITE_LOCK_NONE ? passOn<&sqlite3_io_methods::xUnlock, SQLITE_OK>(file, level) : SQLITE_OK;
}

// Those that change the file, such as a size hint, are refused.
int control(sqlite3_file* file, int operation, void* argument) {
  if (!of(file).scratch && operation == SQLITE_FCNTL_SIZE_HINT) return SQLITE_READONLY;
  return passOn<&sqlite3_io_methods::xFileControl, SQLITE_NOTFOUND>(file, operation, argument);
}

int closeFile(sqlite3_file* file) {
  const int status = passOn<&sqlite3_io_methods::xClose, SQLITE_OK>(file);
  file->pMethods = nullptr;
  return status;
}

// The first version: without the shared index and without mapping the file into memory.
const sqlite3_io_methods kMethods = {
    .iVersion = 1,
    .xClose = closeFile,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize =
        [](sqlite3_file* file, sqlite3_int64* size) {
          *size = 0;
          return passOn<&sqlite3_io_methods::xFileSize, SQLITE_OK>(file, size);
        },
    .xLock = lock,
    .xUnlock = unlock,
    .xCheckReservedLock =
        [](sqlite3_file* file, int* held) {
          *held = 0;
          return passOn<&sqlite3_io_methods::xCheckReservedLock, SQLITE_OK>(file, held);
        },
    .xFileControl = control,
    .xSectorSize = [](sqlite3_file* file) { return passOn<&sqlite3_io_methods::xSectorSize, 512>(file); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return passOn<&sqlite3_io_methods::xDeviceCharacteristics, 0>(file); },
};

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  File& wrapper = of(file);
  wrapper = {.real = reinterpret_cast<sqlite3_file*>(&wrapper + 1), .scratch = !name || (flags & kScratchFlags)};
  wrapper.real->pMethods = nullptr;
  int exists = 0;
  if (!wrapper.scratch) {
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    if (disk.real->xAccess(disk.real, name, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK) return SQLITE_CANTOPEN;
    if (!exists && (flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
  }
  if (outFlags) *outFlags = flags;
  const int status = wrapper.scratch || exists ? disk.real->xOpen(disk.real, name, wrapper.real, flags, outFlags) : 0;
  if (status == SQLITE_OK) wrapper.base.pMethods = &kMethods;
  return status;
}

int removeFile(sqlite3_vfs*, const char*, int) { return SQLITE_READONLY; }

}  // namespace

const char* lookOnlyDisk() {
  sqlite3_vfs* const real = sqlite3_vfs_find(nullptr);
  if (disk.real == real) return disk.vfs.zName;
  // SQLite links it into its list, so it leaves the list to change.
  if (disk.real) sqlite3_vfs_unregister(&disk.vfs);
  disk.real = real;
  disk.vfs = *real;
  disk.vfs.pNext = nullptr;
  disk.vfs.zName = "look-only";
  disk.vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  disk.vfs.xOpen = openFile;
  disk.vfs.xDelete = removeFile;
  sqlite3_vfs_register(&disk.vfs, 0);
  return disk.vfs.zName;
}

}  // namespace database
