/*
 * Switches the locale and the time zone of the whole process, through environment variables that
 * the C library reads and child processes inherit.
 */
#include "support/Locale.h"

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "support/Folders.h"

namespace support {

void useDecimalCommaLocale() {
  const TemporaryFolder folder;
  const std::string compile = "localedef -i de_DE -f ISO-8859-1 '" + folder.path() + "de_DE'";
  // glibc looks for compiled locales in LOCPATH, so it has to be set before setlocale runs.
  setenv("LOCPATH", folder.path().c_str(), 1);
  if (std::system(compile.c_str()) != 0 || !std::setlocale(LC_ALL, "de_DE") ||
      *std::localeconv()->decimal_point != ',') {
    throw std::runtime_error("cannot switch to de_DE");
  }
}

void useTimeZone(const std::string& zone) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/" + zone)) throw std::runtime_error("no time zone " + zone);
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

}  // namespace support
