#!/bin/sh
# Renders the gallery offscreen: one picture per shot file in scripts/gallery/, named after it.
# A shot file is a scenario whose `screenshot {picture}` line takes the picture; add a picture
# by adding a file. Usage: scripts/gallery.sh [FOLDER] [SHOT...] (default /tmp/offroad-gallery,
# every shot). GALLERY_JOBS pictures are taken at once (default 3); GAME names the executable.
# A shot's line "# options: ..." gives the game more options (for example --mobile).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/tmp/offroad-gallery}
[ $# -gt 0 ] && shift
game=${GAME:-$here/../build/release/app/offroad}
jobs=${GALLERY_JOBS:-3}
mkdir -p "$out"
out=$(cd "$out" && pwd)
if [ $# -eq 0 ]; then set -- "$here"/gallery/*.scenario; fi

take() {
  shot=$1
  name=$(basename "$shot" .scenario)
  work=$(mktemp -d)
  sed "s|{picture}|$out/$name.png|g" "$shot" >"$work/shot.scenario"
  options=$(sed -n 's/^# options: //p' "$shot")
  # shellcheck disable=SC2086 # the options are words
  if SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$game" --data-dir "$work/data" $options \
    --scenario "$work/shot.scenario" >"$work/log" 2>&1; then
    echo "$out/$name.png"
  else
    echo "FAILED $name:" >&2
    tail -5 "$work/log" >&2
    rm -rf "$work"
    return 1
  fi
  rm -rf "$work"
}

if [ "${GALLERY_TAKE:-}" ]; then
  take "$GALLERY_TAKE"
  exit
fi
export out game
printf '%s\n' "$@" | GALLERY_TAKE= xargs -P "$jobs" -I{} env GALLERY_TAKE={} "$0" "$out"
