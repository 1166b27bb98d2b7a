#!/bin/bash
# Hears the game's sounds without speakers: a PulseAudio server of its own
# with only a null sink, a recording of the sink's monitor while
# nuboteru-sound-check plays a scripted game, and sound_check.py comparing
# the recording with the effects. Needs pulseaudio, pulseaudio-utils.
#
#     tests/ui/sound_check.sh BUILD_DIR [nuboteru-sound-check options]
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR [--seed N] [--games N]}
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

pulseaudio --daemonize=no --exit-idle-time=-1 -n \
    --load="module-null-sink sink_name=null" --load=module-native-protocol-unix \
    >"$work/pulseaudio.log" 2>&1 &
server=$!
recorder=
silence=
cleanup() {
    [ -n "$recorder" ] && kill "$recorder" 2>/dev/null || true
    [ -n "$silence" ] && kill "$silence" 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -n "${KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink null

# Silence played all along keeps the sink running, so that the recording
# holds the game's effects from their very start.
pacat --playback --raw --format=s16le --rate=44100 --channels=2 </dev/zero &
silence=$!
# A short recording latency: the null sink then renders in small blocks, as
# a sound card does, instead of its default of two seconds.
parec --latency-msec=20 -d null.monitor --file-format=wav \
    --rate=44100 --channels=2 --format=s16le "$work/recording.wav" &
recorder=$!
# Until the recording holds a tenth of a second (of the silence).
for _ in $(seq 100); do
    [ "$(stat -c %s "$work/recording.wav" 2>/dev/null || echo 0)" -gt 17700 ] && break
    sleep 0.05
done
QT_QPA_PLATFORM=offscreen "$build/tests/ui/nuboteru-sound-check" "$@" >"$work/timeline.txt"
kill "$recorder"
wait "$recorder" 2>/dev/null || true
recorder=
python3 "$here/sound_check.py" "$work/recording.wav" "$work/timeline.txt" \
    "$build/assets/generated/sounds"
