#!/usr/bin/env python3
"""Compares a recording of nuboteru-sound-check with the effects it played.

Usage: sound_check.py RECORDING.wav TIMELINE.txt SOUNDS_DIR

The timeline holds one line per effect started: seconds and name; its first
effect is taken to be the recording's first sound. For every effect the recording
within 0.6 s of the moment it was started is searched for the place that
follows the beginning of the effect's own file best (until the next effect
cuts it, at most 0.3 s): its loudness in 5 ms steps (the envelope); there its
zero crossings per second (a rough pitch) must match too. The usual delay
of the effects around is the output's latency; an effect heard more than
0.1 s off it, or not
heard (an envelope error near 1), or sounding like another, fails. An effect
An effect cut within 50 ms is not heard by design and is only listed. Prints one line per effect; exits 1 on
a failure.
"""
import array
import math
import sys
import wave

WINDOW = 0.005  # seconds
SEARCH = 120  # windows either side of the moment expected: 0.6 s
LIMIT = 0.25  # envelope error of an effect heard as itself


def read(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2, f"{path}: 16-bit PCM expected"
        rate, channels = w.getframerate(), w.getnchannels()
        samples = array.array("h", w.readframes(w.getnframes()))
    # Left channel only: the effects are the same on both.
    return rate, samples[::channels]


def stretch(samples, a, b):
    """samples[a:b], with silence before the recording's start."""
    if a >= 0:
        return samples[a:b]
    return array.array("h", [0] * min(-a, b - a)) + samples[0:max(0, b)]


def rms(part):
    return math.sqrt(sum(x * x for x in part) / len(part)) / 32768 if part else 0.0


def first_sound(env):
    """The first 5 ms that are clearly sound."""
    return next((k for k, level in enumerate(env) if level > 0.01), None)


def measure(samples, rate, start, seconds):
    part = stretch(samples, int(start * rate), int((start + seconds) * rate))
    crossings = sum(1 for x, y in zip(part, part[1:]) if (x < 0) != (y < 0))
    return rms(part), crossings / seconds


def envelope(samples, rate):
    """The loudness of every 5 ms of the samples."""
    count = int(len(samples) / rate / WINDOW)
    bounds = [round(k * WINDOW * rate) for k in range(count + 1)]
    return [rms(samples[bounds[k]:bounds[k + 1]]) for k in range(count)]


def main():
    recording, timeline, sounds = sys.argv[1:4]
    rate, rec = read(recording)
    rec_env = envelope(rec, rate)
    zero = first_sound(rec_env)
    if zero is None:
        raise SystemExit("the recording is silent")
    events = [(float(t), name) for t, name in (line.split() for line in open(timeline))]
    sources = {}
    found = []  # (event, shift in windows, error) of every effect compared
    for i, (at, name) in enumerate(events):
        if name not in sources:
            src_rate, src = read(f"{sounds}/{name}.wav")
            sources[name] = (src_rate, src, envelope(src, src_rate))
        until = events[i + 1][0] if i + 1 < len(events) else at + 10
        if until - at < 0.05:
            found.append((i, None, None))
            continue
        # Where the recording follows the effect's own envelope best, over
        # its beginning until it is cut, at most 0.3 s.
        count = int(min(until - at, 0.3) / WINDOW)
        want = sources[name][2][:count]
        energy = sum(x * x for x in want) or 1e-12
        base = zero + int((at - events[0][0]) / WINDOW)
        best = None
        for shift in range(-SEARCH, SEARCH + 1):
            a = base + shift
            if a < 0 or a + count > len(rec_env):
                continue
            error = sum((rec_env[a + k] - want[k]) ** 2 for k in range(count)) / energy
            if best is None or error < best[0]:
                best = (error, shift)
        found.append((i, best[1], best[0]))
    # The output's latency: the usual shift of the clearly heard effects
    # around each one (the output's clock may drift a little from ours).
    clear = [(i, shift) for i, shift, error in found if shift is not None and error < LIMIT]
    if not clear:
        raise SystemExit("no effect heard in the recording")

    def latency_at(i):
        near = sorted(shift for j, shift in clear if abs(j - i) <= 5)
        return near[len(near) // 2] if near else 0
    failed = 0
    late = []
    for i, shift, error in found:
        at, name = events[i]
        if shift is None:
            print(f"{at:8.3f} {name:9s} cut by the next at once, not heard by design")
            continue
        offset = (shift - latency_at(i)) * WINDOW * 1000
        src_rate, src, _ = sources[name]
        until = events[i + 1][0] if i + 1 < len(events) else at + 10
        span = min(until - at, 0.3)
        start = (zero + int((at - events[0][0]) / WINDOW) + shift) * WINDOW
        got_zcr = measure(rec, rate, start, span)[1]
        want_zcr = measure(src, src_rate, 0, span)[1]
        pitch = got_zcr / max(want_zcr, 1e-9)
        ok = error < LIMIT and abs(offset) <= 100 and 0.8 < pitch < 1.25
        failed += not ok
        late.append(offset)
        print(f"{at:8.3f} {name:9s} heard {offset:+5.0f} ms  envelope error {error:5.3f}  "
              f"crossings {got_zcr:5.0f}/{want_zcr:5.0f} per s  {'ok' if ok else 'WRONG'}")
    print(f"{len(events)} effects, {failed} wrong; each heard {min(late):+.0f} to "
          f"{max(late):+.0f} ms off the latency of the effects around it")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
