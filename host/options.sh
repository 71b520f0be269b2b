# The game's command line. It is read here, not in Java, so that ./run can answer before anything is installed or built.

usage() {
  cat <<'END'
Usage: ./run [--size WxH] [--data-dir DIR] [--offline] [--content-url URL]

Installs what is missing, builds Tarn Whistle and starts it.

  --size WxH         size of the window in pixels (default: 9:16, as large as fits the display); a size larger
                     than the display is made to fit it, keeping its shape
  --data-dir DIR     where progress, downloads and the log are kept (default: $XDG_DATA_HOME/tarnwhistle,
                     which is usually ~/.local/share/tarnwhistle)
  --offline          play a device without a network: the game is told so, and every download fails
  --content-url URL  fetch the pictures from this server (default: serve build/content/ on this machine)
  --help             show this text

The mouse is the finger and Escape is the back key.
END
}

refuse() {
  echo "tarnwhistle: $1 (see --help)" >&2
  exit 2
}

add_property() {
  case $1 in
    --size)
      [[ $2 =~ ^([1-9][0-9]{2,3})x([1-9][0-9]{2,3})$ ]] ||
        refuse "--size takes a width and a height from 100 to 9999, such as 640x1136, not '$2'"
      properties+=("-Dtarnwhistle.width=${BASH_REMATCH[1]}" "-Dtarnwhistle.height=${BASH_REMATCH[2]}")
      ;;
    --data-dir) properties+=("-Dtarnwhistle.dataDir=$2") ;;
    --content-url)
      [[ $2 =~ ^https?://[^/[:space:]]+(/[^[:space:]]*)?$ ]] || refuse "--content-url takes an http or https URL, not '$2'"
      properties+=("-Dtarnwhistle.contentUrl=$2")
      ;;
  esac
}

# Turns the options into the launcher's `properties`, or ends the script with the help or an error.
read_options() {
  properties=()
  while [ $# -gt 0 ]; do
    case $1 in
      --help | -h) usage && exit 0 ;;
      --offline) properties+=(-Dtarnwhistle.offline=true) ;;
      --size=* | --data-dir=* | --content-url=*) set -- "$1" "${1%%=*}" "${1#*=}" "${@:2}" ;;
      --size | --data-dir | --content-url)
        [[ -n ${2:-} && $2 != --* ]] || refuse "$1 needs a value"
        add_property "$1" "$2"
        shift
        ;;
      *) refuse "unknown option '$1'" ;;
    esac
    shift
  done
}

require_display() {
  [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ] || return 0
  echo "tarnwhistle: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
  exit 1
}
