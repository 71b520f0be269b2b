#pragma once

namespace support {

// Puts the process under de_DE, as the JVM does on a German system: printf then writes 12,50. The locale is compiled
// on the spot, so none needs to be installed. Throws when that fails.
void useDecimalCommaLocale();

}  // namespace support
