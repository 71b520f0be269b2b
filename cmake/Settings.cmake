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
setting(STORE_HOST kStoreHost "store.example" "Host of the app's store page")
setting(PROMOTED_APP_LINK kPromotedAppLink "https://store.example/store/apps/details?id=com.morvantic.plumvale"
        "Store page of the game that the more-apps popup advertises; empty for none")
setting(SUPPORT_MAILBOX kSupportMailbox "support@morvantic.example" "Where the support mail goes")
setting(PRIVACY_HOST kPrivacyHost "www.morvantic.example" "Host of the privacy policy")
setting(TERMS_HOST kTermsHost "www.morvantic.example" "Host of the terms of service")
setting(VIDEO_HOST kVideoHost "video.example" "Host of the tutorial video")
setting(TUTORIAL_VIDEO_ID kTutorialVideoId "tarn-whistle-tutorial" "The tutorial's id on the video host")
setting(OPT_OUT_PAGE kOptOutPage "optout.example/choices" "First industry page named in the opt-out text")
setting(SECOND_OPT_OUT_PAGE kSecondOptOutPage "adchoices.example" "Second industry page named in the opt-out text")
setting(INVITATION_TEXT kInvitationText "Come and play this cool picture puzzle game, its pieces are magnetic on the board!"
        "The sentence of an invitation by mail")
setting(CHALLENGE_TEXT kChallengeText "Can you solve this puzzle?" "The challenge of an invitation by text message")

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
