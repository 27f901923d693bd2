"""Measuring and encoding of generated clips (sox, oggenc)."""
import os
import subprocess
import wave
import zlib

import numpy as np


def serial(path):
    """Ogg stream serial number fixed by the resource path, so reruns give identical files."""
    return zlib.crc32(path.encode("utf-8")) & 0x7fffffff


def measure(wav):
    """Duration (s), peak and RMS amplitude (0..1) of a WAV file."""
    r = subprocess.run(["sox", wav, "-n", "stat"], capture_output=True, text=True, check=True)
    vals = {}
    for line in r.stderr.splitlines():
        if ":" in line:
            k, v = line.rsplit(":", 1)
            try:
                vals[k.strip()] = float(v)
            except ValueError:
                pass
    peak = max(vals["Maximum amplitude"], -vals["Minimum amplitude"])
    return {"dur": vals["Length (seconds)"], "peak": peak,
            "rms": vals["RMS     amplitude"]}


def encode(wav, assets, path, quality="3"):
    """Stores a WAV as assets/<path>.ogg (Ogg Vorbis)."""
    out = os.path.join(assets, path + ".ogg")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subprocess.run(["oggenc", "-Q", "-q", quality, "--serial", str(serial(path)), "-o", out, wav],
                   check=True)
    # Read the stored file back: it must decode to the clip that was encoded.
    want, got = measure(wav), measure(out)
    if abs(want["dur"] - got["dur"]) > 0.01 or got["rms"] < want["rms"] * 0.8:
        raise RuntimeError("%s does not decode to its source: %s vs %s" % (out, got, want))


def clean(assets, folders, keep):
    """Removes .ogg files under the given asset folders that are not in keep (paths)."""
    for folder in folders:
        for d, _, files in os.walk(os.path.join(assets, folder)):
            for name in files:
                rel = os.path.relpath(os.path.join(d, name), assets)
                if name.endswith(".ogg") and rel[:-len(".ogg")] not in keep:
                    os.remove(os.path.join(d, name))


def samples(wav):
    """The samples of a 16-bit mono WAV as floats in -1..1, and its rate."""
    with wave.open(wav, "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError("%s: not 16-bit mono" % wav)
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32768.0
        return data, w.getframerate()


def active_rms(data, rate, frame_s=0.02, floor_db=-30.0):
    """RMS of the speech itself: 20 ms frames within floor_db of the loudest frame, so pauses
    between words do not make a sentence seem quieter than a single word."""
    n = max(1, int(rate * frame_s))
    frames = data[:len(data) // n * n].reshape(-1, n) if len(data) >= n else data.reshape(1, -1)
    rms = np.sqrt((frames ** 2).mean(axis=1))
    if not rms.size or rms.max() <= 0:
        return 0.0
    keep = rms >= rms.max() * 10 ** (floor_db / 20)
    return float(np.sqrt((rms[keep] ** 2).mean()))


def db(x):
    return 20 * np.log10(max(x, 1e-9))


def loudness_gain(wav, target_db, peak_db):
    """The gain (a factor) that brings a clip's speech to target_db RMS, lowered where it
    would lift the peak above peak_db."""
    data, rate = samples(wav)
    peak = float(np.abs(data).max()) if data.size else 0.0
    loud = active_rms(data, rate)
    if loud <= 0 or peak <= 0:
        return 1.0
    return min(10 ** ((target_db - db(loud)) / 20), 10 ** (peak_db / 20) / peak)


def loudness(wav):
    """Peak and speech RMS of a WAV in dBFS."""
    data, rate = samples(wav)
    return db(float(np.abs(data).max())), db(active_rms(data, rate))
