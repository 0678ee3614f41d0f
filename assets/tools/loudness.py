"""Prints the loudness figures the sound pipeline levels by, for a 16-bit mono WAV:
the loudest 50 ms (RMS in dBFS), the RMS of the whole sound and its peak (dBFS).

    python3 loudness.py FILE.wav   ->   "-15.02 -18.40 -3.10"
"""

import array
import math
import sys
import wave


def db(value):
    return 20 * math.log10(value) if value > 0 else -120.0


def measure(path, window_s=0.05, hop_s=0.01):
    with wave.open(path, "rb") as wav:
        if wav.getsampwidth() != 2 or wav.getnchannels() != 1:
            sys.exit("%s: expected 16-bit mono" % path)
        rate = wav.getframerate()
        samples = array.array("h", wav.readframes(wav.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    values = [s / 32768.0 for s in samples]
    if not values:
        return -120.0, -120.0, -120.0
    squares = [v * v for v in values]
    window, hop = max(1, int(rate * window_s)), max(1, int(rate * hop_s))
    prefix = [0.0]
    for sq in squares:
        prefix.append(prefix[-1] + sq)
    loudest = 0.0
    for start in range(0, max(1, len(values) - window + 1), hop):
        end = min(len(values), start + window)
        loudest = max(loudest, (prefix[end] - prefix[start]) / (end - start))
    overall = prefix[-1] / len(values)
    peak = max(abs(v) for v in values)
    return db(math.sqrt(loudest)), db(math.sqrt(overall)), db(peak)


if __name__ == "__main__":
    print("%.2f %.2f %.2f" % measure(sys.argv[1]))
