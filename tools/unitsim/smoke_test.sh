#!/bin/sh
# Starts qv-unitsim, asks the unit on the printed device for its version text
# (F5 02 08) and expects F5 07 "SMOKE" and its checksum; then stops it with
# SIGTERM and checks the frame log.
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

"$sim" --unit-id SMOKE --log "$work/frames.log" >"$work/path" &
pid=$!
tries=0
while [ ! -s "$work/path" ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 50 ] && fail "no device path within 5 s"
    sleep 0.1
done
device=$(head -n 1 "$work/path")
[ -c "$device" ] || fail "not a character device: $device"

exec 3<>"$device"
printf '\365\002\010' >&3
answer=$(timeout 5 head -c 8 <&3 | od -An -tx1 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
exec 3>&-
[ "$answer" = "f5 07 53 4d 4f 4b 45 84" ] || fail "answer was '$answer'"

kill -TERM "$pid"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
grep -qx "F5 02 08" "$work/frames.log" || fail "request not in the frame log"
echo "qv-unitsim answered on $device"
