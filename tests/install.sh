#!/usr/bin/env bash
# The installed game holds copies of all its assets and runs from them, wherever it is moved: install.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy DISPLAY=
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd /

fail() {
    echo "install test: $1" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
grep -qxF "Exec=\"$work/prefix/bin/zentavo\"" "$work/prefix/share/applications/zentavo.desktop" || fail "desktop entry"
[ -s "$work/prefix/share/icons/hicolor/scalable/apps/zentavo.svg" ] || fail "no icon"
[ -z "$(find "$work/prefix" -type l)" ] || fail "links were installed in place of copies"
diff -rq "$build/assets/" "$work/prefix/share/zentavo" || fail "the installed assets are not those of the build"
mv "$work/prefix" "$work/moved"
game=$work/moved/bin/zentavo

# With a save in place, even an empty one, the game goes to the home scene by itself, and saves there when it quits.
mkdir -p "$work/data/SaveFiles"
echo privacy >"$work/data/privacy.txt"
: >"$work/data/SaveFiles/save8.json"
"$game" --data-dir "$work/data" &
pid=$!
for _ in $(seq 600); do
    [ ! -e "$work/data/login.txt" ] || break
    kill -0 "$pid" || fail "the game did not start"
    sleep 0.1
done
sleep 1
kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly"
pid=
[ -s "$work/data/SaveFiles/save8.json" ] || fail "the game did not reach the home scene"

echo broken >"$work/moved/share/zentavo/tables/configHouse.json"
timeout 60 "$game" --data-dir "$work/data" 2>"$work/error" && fail "the game started with a broken table"
grep -q configHouse.json "$work/error" || fail "the game does not read the installed tables"
