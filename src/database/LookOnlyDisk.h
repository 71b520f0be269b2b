#pragma once

namespace database {

// The name of a file system that reads through SQLite's default one and changes nothing on it: every file is opened
// for reading only, none is created or deleted, none is written, and a log that is not there reads as empty. A
// connection over it must keep its locks exclusive, so that it reads the log into memory without the shared index.
const char* lookOnlyDisk();

}  // namespace database
