#!/bin/sh
# Starts qv-unitsim, asks the unit on the printed device for its version text
# (F5 02 08) and expects F5 07 "SMOKE" and its checksum; then stops it with
# SIGTERM and checks the frame log. Then starts it with --die-at 0xF5 and
# expects half the answer, the terminal closed and the tool gone by itself.
set -u
sim="$1"
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "qv-unitsim smoke test: $*" >&2
    exit 1
}

# start_sim OPTIONS...: starts the tool, sets pid and device.
start_sim() {
    rm -f "$work/path"
    "$sim" "$@" >"$work/path" 2>"$work/stderr" &
    pid=$!
    tries=0
    while [ ! -s "$work/path" ]; do
        tries=$((tries + 1))
        [ "$tries" -gt 50 ] && fail "no device path within 5 s"
        sleep 0.1
    done
    device=$(head -n 1 "$work/path")
    [ -c "$device" ] || fail "not a character device: $device"
}

# ask_version COUNT: sends F5 02 08 and prints up to COUNT answer bytes in hex.
ask_version() {
    exec 3<>"$device"
    printf '\365\002\010' >&3
    timeout 5 head -c "$1" <&3 2>/dev/null | od -An -tx1 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
    exec 3>&-
}

start_sim --unit-id SMOKE --log "$work/frames.log"
answer=$(ask_version 8)
[ "$answer" = "f5 07 53 4d 4f 4b 45 84" ] || fail "answer was '$answer'"
kill -TERM "$pid"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
grep -qx "F5 02 08" "$work/frames.log" || fail "request not in the frame log"
echo "qv-unitsim answered on $device"

start_sim --unit-id SMOKE --die-at 0xF5
answer=$(ask_version 8)
[ "$answer" = "f5 07 53 4d" ] || fail "--die-at: answer was '$answer'"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "--die-at: exit status $status"
echo "qv-unitsim died at F5 after half its answer"
