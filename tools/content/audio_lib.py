"""Measuring and encoding of generated clips (sox, oggenc)."""
import os
import subprocess
import wave
import zlib

import numpy as np

import voice_checks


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


def db(x):
    return 20 * np.log10(max(x, 1e-9))


def write_wav(path, data, rate):
    """Stores floats in -1..1 as a 16-bit mono WAV (rounded, no dither: reruns give the same bytes)."""
    pcm = np.clip(np.round(data * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def _moving(x, n, how):
    """Centred moving min or mean over n samples (n odd)."""
    pad = n // 2
    xp = np.pad(x, pad, mode="edge")
    if how == "mean":
        c = np.cumsum(np.concatenate(([0.0], xp)))
        return (c[n:] - c[:-n]) / n
    windows = np.lib.stride_tricks.sliding_window_view(xp, n)
    return windows.min(axis=1)


def level(src, dst, target_db, peak_db, look_s=0.003, tolerance_db=0.3):
    """Brings the speech of src to target_db and keeps every peak at or below peak_db with a
    smooth look-ahead limiter (the gain dips over a few milliseconds round a peak, so no click
    and no clipped wave). The limiter takes level off a clip with sharp peaks, so the gain is
    raised again until the limited speech is within tolerance_db of the target (a few rounds
    at most). Returns the gain applied before limiting."""
    data, rate = samples(src)
    ceiling = 10 ** (peak_db / 20)
    n = max(3, int(rate * look_s)) | 1
    loud = voice_checks.speech_db(data, rate)
    gain = 10 ** ((target_db - loud) / 20) if loud > -180 else 1.0
    for _ in range(6):
        x = data * gain
        need = np.minimum(1.0, ceiling / np.maximum(np.abs(x), 1e-9))
        smooth = _moving(_moving(need, 2 * n + 1, "min"), n, "mean")
        y = x * np.minimum(smooth, need)  # the min keeps the ceiling exact where smoothing lags
        short = target_db - voice_checks.speech_db(y, rate)
        if abs(short) <= tolerance_db or loud <= -180:
            break
        gain *= 10 ** (short / 20)
    write_wav(dst, y, rate)
    return gain


def loudness(wav):
    """Peak and speech RMS of a WAV in dBFS."""
    data, rate = samples(wav)
    return db(float(np.abs(data).max())), voice_checks.speech_db(data, rate)
