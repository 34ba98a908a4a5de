#!/usr/bin/env python3
"""Writes EventChime.wav: the program's own event sound, two soft bell tones.

Run once and commit the result; the build only compiles the WAV file in.
"""
import math
import struct
import sys
import wave

RATE = 22050
NOTES = [(0.00, 659.25), (0.11, 987.77)]  # E5, then B5 a little later
LENGTH = 0.45  # seconds
PEAK = 0.30    # of full scale: an event sound should not startle


def bell(t, start, freq):
    if t < start:
        return 0.0
    age = t - start
    attack = min(1.0, age / 0.004)
    decay = math.exp(-age * 9.0)
    # A quiet octave overtone makes the tone rounder than a bare sine.
    return attack * decay * (math.sin(2 * math.pi * freq * age)
                             + 0.25 * math.sin(4 * math.pi * freq * age))


def main(path):
    frames = bytearray()
    count = int(RATE * LENGTH)
    for n in range(count):
        t = n / RATE
        fade = min(1.0, (count - n) / (RATE * 0.02))  # no click at the end
        sample = sum(bell(t, start, freq) for start, freq in NOTES) * PEAK / 1.25 * fade
        frames += struct.pack('<h', int(max(-1.0, min(1.0, sample)) * 32767))
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'EventChime.wav')
