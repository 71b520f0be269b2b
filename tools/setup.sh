# Sourced by ./run, ./test, ./bench and tools/screenshots: installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
  local wanted missing as_root=()
  wanted=$(grep -Ev '^(#|$)' "$root/packages.txt" | sort)
  missing=$(comm -23 <(echo "$wanted") <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' |
    sed -n 's/^installed //p' | sort -u))
  [ -n "$missing" ] || return 0
  echo "Installing:" $missing
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build FOLDER [TARGET...]: a folder whose name ends in -sanitized is built with the sanitizers.
build() {
  local folder=$root/$1 sanitize=OFF
  shift
  [[ $folder != *-sanitized ]] || sanitize=ON
  install_packages
  [ -f "$folder/build.ninja" ] || cmake -S "$root" -B "$folder" -G Ninja -DSANITIZE=$sanitize
  cmake --build "$folder" --target "${@:-all}"
}
