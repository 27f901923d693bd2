"""Measuring and encoding of generated clips (sox, oggenc)."""
import os
import subprocess
import zlib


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
