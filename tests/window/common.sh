# Sourced by the tests that drive a real window. They run under xvfb-run, with the build folder as argument.
set -euo pipefail
build=$1
folder=$(mktemp -d)
log=$folder/log
program=
trap 'kill $program 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
  echo "FAILED: $1"
  cat "$log"
  exit 1
}

# start PROGRAM ARGUMENTS...
start() {
  SDL_VIDEODRIVER=x11 "$build/$1" "${@:2}" >"$log" 2>&1 &
  program=$!
}

# repeat_until TEXT [COMMAND...]: runs the command again and again until the log has the text, so that the
# test does not depend on the speed of the machine.
repeat_until() {
  for _ in $(seq 400); do
    grep -qF "$1" "$log" && return
    kill -0 "$program" 2>/dev/null || fail "the program ended before it logged: $1"
    "${@:2}"
    sleep 0.5
  done
  fail "never logged: $1"
}

# click X Y, in pixels from the top left
click() { xdotool mousemove "$1" "$2" sleep 0.05 click 1; }

close_cleanly() {
  kill -TERM "$program"
  wait "$program" || fail "the exit code was $?"
}
