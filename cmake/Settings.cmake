# Every setting of the build. Override one with -DTARNWHISTLE_<NAME>=value; the code reads it as
# settings::<constant> from the generated "BuildSettings.h".

set(settings_constants "")
macro(setting name constant default help)
  set(TARNWHISTLE_${name} "${default}" CACHE STRING "${help}")
  string(APPEND settings_constants
         "inline constexpr char ${constant}[] = R\"setting(${TARNWHISTLE_${name}})setting\";\n")
endmacro()

# Database
setting(DB_PASSPHRASE kDbPassphrase "tarn-whistle-development-passphrase-001"
        "Pass phrase of the packaged and the player's database, 39 characters")

# Servers
setting(SERVER_BASE_URL kServerBaseUrl "https://game.example.com/"
        "Base of the game server's operations and of the downloads, with a closing /")
setting(CONTENT_MIRROR_A kContentMirrorA "https://content.example.net"
        "First fallback for downloads: scheme and host, without a closing /")
setting(CONTENT_MIRROR_B kContentMirrorB "https://content.example.org"
        "Second fallback for downloads: scheme and host, without a closing /")
setting(SHARE_LINK_BASE_URL kShareLinkBaseUrl "https://get.example.com/"
        "Base of the download link that goes with a shared puzzle, with a closing /")

# Links and invitations

string(LENGTH "${TARNWHISTLE_DB_PASSPHRASE}" passphrase_length)
if(NOT passphrase_length EQUAL 39)
  message(FATAL_ERROR "TARNWHISTLE_DB_PASSPHRASE must have 39 characters")
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY CONTENT
"// Generated from cmake/Settings.cmake.
#pragma once

namespace settings {
@settings_constants@}  // namespace settings
")
