#!/usr/bin/env bash
# The real program in a real window: it takes clicks, keeps a second copy out, and saves when it is told to stop.
# Run under a display of its own: xvfb-run tests/window.sh build/zentavo
set -euo pipefail
game=$(realpath "$1")
data=$(mktemp -d)
export SDL_AUDIODRIVER=none
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$data"' EXIT
cd /

fail() {
    echo "window test: $1" >&2
    exit 1
}

"$game" --version | grep -q '^Zentavo [0-9]' || fail "--version"
"$game" --help | grep -q -- --data-dir || fail "--help"
"$game" --nonsense 2>"$data/error" && fail "a bad option was accepted"
grep -q 'unknown option --nonsense' "$data/error" || fail "a bad option was not named"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$data" timeout 20 "$game" --data-dir "$data" \
    2>"$data/error" || status=$?
[ "$status" -eq 1 ] && grep -q 'no display' "$data/error" || fail "the game ran without a display"

echo privacy >"$data/privacy.txt"
"$game" --data-dir "$data" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zentavo$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
[ $((WIDTH * 16)) -eq $((HEIGHT * 9)) ] || fail "the window is ${WIDTH}x${HEIGHT}, not 9:16"

# The start button, until the login has gone through.
for _ in $(seq 240); do
    [ ! -e "$data/login.txt" ] || break
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 1652 / 1920)) click 1
    sleep 0.25
done
[ -e "$data/login.txt" ] || fail "the start button did not answer a click"

DISPLAY= SDL_VIDEODRIVER=dummy timeout 60 "$game" --data-dir "$data" 2>"$data/error" && fail "a second copy started"
grep -qF "$data" "$data/error" || fail "the second copy did not say why it stopped"

# A hang-up is passed on as SIGTERM, so this tries both.
kill -HUP "$pid"
wait "$pid" || fail "the hang-up did not end the game cleanly"
pid=
[ -s "$data/SaveFiles/save8.json" ] || fail "the game did not save when it quit"

# Ctrl+C in the terminal, once the saved game has logged in again.
# A script's background jobs ignore SIGINT unless they run under job control.
rm "$data/login.txt"
set -m
"$game" --data-dir "$data" &
pid=$!
set +m
for _ in $(seq 240); do
    [ ! -e "$data/login.txt" ] || break
    sleep 0.25
done
[ -e "$data/login.txt" ] || fail "the saved game did not log in by itself"
sleep 1
rm "$data/SaveFiles/save8.json"
kill -INT "$pid"
wait "$pid" || fail "Ctrl+C did not end the game cleanly"
pid=
[ -s "$data/SaveFiles/save8.json" ] || fail "the game did not save on Ctrl+C"
