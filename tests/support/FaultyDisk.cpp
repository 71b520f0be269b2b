/*
 * Slips a file system of its own between SQLite and the real one, to make writes and syncs fail on
 * cue. Opening a file wraps it, so that its calls come through the functions here; writes,
 * truncations and syncs get special treatment and the rest are forwarded. Before a change, the old
 * bytes are saved in the file's Undo, and a successful sync discards them. A power cut writes the
 * saved bytes back and ends the process. All wrapped files share one Disk, which the FaultyDisk
 * object resets and puts in use.
 */
#include "support/FaultyDisk.h"

#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "database/Connection.h"
#include "database/LocalDBHelper.h"
#include "support/Database.h"

namespace support {
namespace {

// What a file held, where it has been overwritten or cut since its last sync. Only the part below the synced size
// needs keeping: the rest goes with the size.
struct Undo {
  bool pending = false;
  // Has a meaning only while a change is pending.
  sqlite3_int64 syncedSize = 0;
  std::vector<std::pair<sqlite3_int64, std::string>> images;  // offset and bytes, oldest first
};

struct File {
  // Must come first, because SQLite's pointer to this member is cast back to the whole File.
  sqlite3_file base;
  sqlite3_file* real;  // just after this, in the space that SQLite gives
  Undo* undo;          // null for a file without a name, which nothing reads after a cut
};

// SQLite keeps a registered file system in its list for good, so there is one, set up anew for each FaultyDisk.
struct Disk {
  sqlite3_vfs vfs;
  sqlite3_vfs* real = nullptr;
  // Open files point at these tables, and a map leaves its entries in place when others are added.
  std::map<const sqlite3_io_methods*, sqlite3_io_methods> wrappers;  // by the real file's methods

  bool inUse = false;
  FaultyDisk::Fault fault = FaultyDisk::kNone;
  long at = 0;
  long operations = 0;
  bool failed = false;
  bool fullAtNextSync = false;
  // Open files point into this map as well.
  std::map<std::string, Undo> undos;  // by path
};

Disk* const disk = new Disk;

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
const sqlite3_io_methods& realMethods(sqlite3_file* file) { return *realOf(file)->pMethods; }

// Puts every file back as it was at its last sync.
[[noreturn]] void cutPower() {
  for (const auto& [path, undo] : disk->undos) {
    if (!undo.pending) continue;
    const int descriptor = ::open(path.c_str(), O_WRONLY);
    if (descriptor < 0) continue;
    // Goes from the newest image to the oldest, so that the oldest wins where they overlap. If A
    // was overwritten by B and then by C, the images are A and B; B is written first and A last.
    for (auto image = undo.images.rbegin(); image != undo.images.rend(); ++image) {
      if (pwrite(descriptor, image->second.data(), image->second.size(), image->first) < 0) std::perror(path.c_str());
    }
    // Cuts off what was added since the sync.
    if (ftruncate(descriptor, undo.syncedSize) != 0) std::perror(path.c_str());
    close(descriptor);
  }
  std::fflush(nullptr);
  // Leaves at once, so that no connection is closed in an orderly way and writes to the files
  // again.
  _exit(FaultyDisk::kPowerCutStatus);
}

// True when this operation is the one to fail.
bool strikes() {
  ++disk->operations;
  // With `at` 12, a failure refuses operation 12 and lets 13 through, while a full disk refuses 12
  // and all that follow.
  if (disk->fault == FaultyDisk::kNone || disk->operations < disk->at) return false;
  if (disk->operations > disk->at && disk->fault != FaultyDisk::kFull) return false;
  if (disk->fault == FaultyDisk::kPowerCut) cutPower();
  disk->failed = true;
  return true;
}

// Before bytes from `offset` on are overwritten or cut away.
int remember(sqlite3_file* file, sqlite3_int64 offset, sqlite3_int64 length) {
  Undo* undo = reinterpret_cast<File*>(file)->undo;
  if (!undo) return SQLITE_OK;
  sqlite3_int64 size = 0;
  if (const int status = realMethods(file).xFileSize(realOf(file), &size); status != SQLITE_OK) return status;
  // Only the first change after a sync sets the size, since later ones already see a changed file.
  if (!std::exchange(undo->pending, true)) undo->syncedSize = size;
  // Keeps only bytes that exist and were there at the sync. With both sizes 100, a write of 40
  // bytes at 80 saves the 20 from 80 to 99. If the file has been cut since, the bytes beyond its
  // present end were saved by that cut.
  const sqlite3_int64 end = std::min({offset + length, size, undo->syncedSize});
  if (offset >= end) return SQLITE_OK;
  std::string bytes(end - offset, '\0');
  if (const int status = realMethods(file).xRead(realOf(file), bytes.data(), static_cast<int>(bytes.size()), offset);
      status != SQLITE_OK) {
    return status;
  }
  undo->images.emplace_back(offset, std::move(bytes));
  return SQLITE_OK;
}

int write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
  // Comes before anything is saved, as a refused write changes nothing.
  if (strikes()) return SQLITE_FULL;
  if (const int status = remember(file, offset, amount); status != SQLITE_OK) return status;
  return realMethods(file).xWrite(realOf(file), bytes, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
  // The length is chosen so that offset and length add up to INT64_MAX without overflowing.
  // Truncations are not counted as operations and are never refused.
  if (const int status = remember(file, size, INT64_MAX - size); status != SQLITE_OK) return status;
  return realMethods(file).xTruncate(realOf(file), size);
}

int sync(sqlite3_file* file, int flags) {
  // Makes this very sync the first to be refused: after 7 operations `at` becomes 8, and strikes()
  // then counts this one as the eighth.
  if (std::exchange(disk->fullAtNextSync, false)) {
    disk->fault = FaultyDisk::kFull;
    disk->at = disk->operations + 1;
  }
  if (strikes()) return SQLITE_IOERR_FSYNC;
  const int status = realMethods(file).xSync(realOf(file), flags);
  // What the file holds now would outlast a power cut. After a failed sync the old bytes are kept.
  if (Undo* undo = reinterpret_cast<File*>(file)->undo; undo && status == SQLITE_OK) *undo = {};
  return status;
}

int closeFile(sqlite3_file* file) {
  // Closing is no sync, so the saved bytes stay in the Disk and a later power cut still puts them
  // back.
  const int status = realMethods(file).xClose(realOf(file));
  file->pMethods = nullptr;
  return status;
}

// The rest only pass the call on.
template <auto member, class... Arguments>
int passOn(sqlite3_file* file, Arguments... arguments) {
  return (realMethods(file).*member)(realOf(file), arguments...);
}

const sqlite3_io_methods& wrapperOf(const sqlite3_io_methods& real) {
  // Files with the same real methods share one table, which is filled in the first time.
  const auto [found, added] = disk->wrappers.try_emplace(&real);
  sqlite3_io_methods& methods = found->second;
  if (!added) return methods;
  methods = {
      .iVersion = real.iVersion,
      .xClose = closeFile,
      .xRead = passOn<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
      .xWrite = write,
      .xTruncate = truncate,
      .xSync = sync,
      .xFileSize = passOn<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
      .xLock = passOn<&sqlite3_io_methods::xLock, int>,
      .xUnlock = passOn<&sqlite3_io_methods::xUnlock, int>,
      .xCheckReservedLock = passOn<&sqlite3_io_methods::xCheckReservedLock, int*>,
      .xFileControl = passOn<&sqlite3_io_methods::xFileControl, int, void*>,
      .xSectorSize = [](sqlite3_file* file) { return realMethods(file).xSectorSize(realOf(file)); },
      .xDeviceCharacteristics =
          [](sqlite3_file* file) { return realMethods(file).xDeviceCharacteristics(realOf(file)); },
  };
  // Optional methods that the real file lacks stay null, so that SQLite sees they are missing and
  // no null pointer is called.
  if (real.iVersion >= 2 && real.xShmMap) {
    methods.xShmMap = passOn<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>;
    methods.xShmLock = passOn<&sqlite3_io_methods::xShmLock, int, int, int>;
    methods.xShmBarrier = [](sqlite3_file* file) { realMethods(file).xShmBarrier(realOf(file)); };
    methods.xShmUnmap = passOn<&sqlite3_io_methods::xShmUnmap, int>;
  }
  if (real.iVersion >= 3 && real.xFetch) {
    methods.xFetch = passOn<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>;
    methods.xUnfetch = passOn<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>;
  }
  return methods;
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  File& wrapper = *reinterpret_cast<File*>(file);
  // The real file lies directly behind the wrapper, in the extra space asked for through szOsFile.
  // A file opened again by the same name finds its earlier Undo.
  wrapper = {.real = reinterpret_cast<sqlite3_file*>(&wrapper + 1), .undo = name ? &disk->undos[name] : nullptr};
  const int status = disk->real->xOpen(disk->real, name, wrapper.real, flags, outFlags);
  // Null methods after a failed open tell SQLite that there is nothing to close.
  wrapper.base.pMethods = wrapper.real->pMethods ? &wrapperOf(*wrapper.real->pMethods) : nullptr;
  return status;
}

// What is deleted stays deleted.
int removeFile(sqlite3_vfs*, const char* name, int syncFolder) {
  // A new file of the same name must not inherit the old one's bytes.
  disk->undos.erase(name);
  return disk->real->xDelete(disk->real, name, syncFolder);
}

}  // namespace

FaultyDisk::FaultyDisk(Fault fault, long at) {
  // A second object throws here, and as its destructor then never runs, the first one stays in
  // use.
  if (std::exchange(disk->inUse, true)) throw std::logic_error("one faulty disk at a time");
  if (!disk->real) {
    disk->real = database::useFileSystem(nullptr);
    // The copy keeps the real functions for everything that is not replaced below.
    disk->vfs = *disk->real;
    disk->vfs.pNext = nullptr;
    disk->vfs.zName = "faulty";
    disk->vfs.szOsFile = static_cast<int>(sizeof(File)) + disk->real->szOsFile;
    disk->vfs.xOpen = openFile;
    disk->vfs.xDelete = removeFile;
  }
  disk->fault = fault;
  disk->at = at;
  disk->operations = 0;
  disk->failed = false;
  disk->fullAtNextSync = false;
  disk->undos.clear();
  // Comes last, so that connections find the state already reset.
  database::useFileSystem(&disk->vfs);
}

FaultyDisk::~FaultyDisk() {
  database::useFileSystem(nullptr);
  disk->inUse = false;
}

long FaultyDisk::operations() const { return disk->operations; }

bool FaultyDisk::hasFailed() const { return disk->failed; }

void FaultyDisk::fillUp() {
  disk->fault = kFull;
  disk->at = disk->operations + 1;
}

void FaultyDisk::fillUpAtNextSync() { disk->fullAtNextSync = true; }

void FaultyDisk::takeOverTheGamesFile() {
  LocalDBHelper::getInstance()->CloseDBConnection();
  // Opens the connection anew through this file system. The update writes without changing any
  // value.
  sql("UPDATE Settings SET Id = Id");
}

void FaultyDisk::makeRoom() {
  disk->fault = kNone;
  disk->fullAtNextSync = false;
}

}  // namespace support
