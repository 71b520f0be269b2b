#pragma once

#include <string>

namespace support {

// Puts the process under de_DE, as the JVM does on a German system: printf then writes 12,50. The locale is compiled
// on the spot, so none needs to be installed. Throws when that fails.
void useDecimalCommaLocale();

// Puts the process's local time in a zone of the system's database, such as "Europe/Berlin". Throws when there is no
// such zone, where the C library would quietly keep to UTC.
void useTimeZone(const std::string& zone);

}  // namespace support
