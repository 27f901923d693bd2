"""Effects and music of the content pack, synthesized with sox.

Each recipe writes a WAV file; sounds.tsv names the recipe of every effect path. Random
parts (noise, the timing of claps) come from fixed seeds (sox -R and random.Random), so
reruns give identical files."""
import os
import random
import subprocess
import sys
import tempfile

import audio_lib as audio
import content_lib as lib

RATE = "22050"
SOX = ["sox", "-R", "-D", "-q"]


def sox(*args):
    subprocess.run(SOX + [str(a) for a in args], check=True)


def tone(out, dur, *synth_and_effects):
    """A synthesized mono clip: sox -n out synth dur ... (then effects)."""
    sox("-n", "-r", RATE, "-c", "1", "-b", "16", out, "synth", dur, *synth_and_effects)


def join(out, parts, *effects):
    sox(*parts, out, *effects)


def mix(out, parts, *effects):
    sox("-m", *parts, out, *effects)


def finish(src, out, gain_db=-1):
    """Normalises to the given peak level (dBFS)."""
    sox(src, out, "gain", "-n", gain_db)


# --- recipes: (tmp dir, output wav) -------------------------------------------------------

def click(t, out):
    tone(t + "/a.wav", 0.035, "sine", 2200, "fade", "l", 0, 0.035, 0.032)
    tone(t + "/b.wav", 0.035, "whitenoise", "fade", "l", 0, 0.01, 0.009, "vol", 0.3)
    mix(t + "/c.wav", [t + "/a.wav", t + "/b.wav"], "highpass", 500)
    finish(t + "/c.wav", out, -4)


def popup_open(t, out):
    tone(t + "/a.wav", 0.22, "sine", "420:980", "fade", "q", 0.01, 0.22, 0.08)
    tone(t + "/b.wav", 0.22, "sine", "630:1470", "fade", "q", 0.01, 0.22, 0.08, "vol", 0.3)
    mix(t + "/c.wav", [t + "/a.wav", t + "/b.wav"])
    finish(t + "/c.wav", out, -3)


def popup_close(t, out):
    tone(t + "/a.wav", 0.2, "sine", "900:380", "fade", "q", 0.005, 0.2, 0.09)
    tone(t + "/b.wav", 0.2, "sine", "1350:570", "fade", "q", 0.005, 0.2, 0.09, "vol", 0.3)
    mix(t + "/c.wav", [t + "/a.wav", t + "/b.wav"])
    finish(t + "/c.wav", out, -3)


def letter_burst(t, out):
    # A soft "pop-whoosh": a rising chirp over a short burst of filtered noise.
    tone(t + "/a.wav", 0.28, "sine", "300:1500", "fade", "q", 0.003, 0.28, 0.2)
    tone(t + "/b.wav", 0.28, "pinknoise", "fade", "q", 0.002, 0.28, 0.25, "vol", 0.5)
    mix(t + "/c.wav", [t + "/a.wav", t + "/b.wav"], "bandpass", 1200, "2q")
    finish(t + "/c.wav", out, -2)


def error(t, out):
    # A gentle "uh-oh": two falling muted square tones, not a harsh buzzer.
    tone(t + "/a.wav", 0.16, "square", 330, "lowpass", 1200, "fade", "q", 0.01, 0.16, 0.05)
    tone(t + "/b.wav", 0.28, "square", "262:220", "lowpass", 1000, "fade", "q", 0.01, 0.28, 0.15)
    tone(t + "/gap.wav", 0.04, "sine", 0, "vol", 0)
    join(t + "/c.wav", [t + "/a.wav", t + "/gap.wav", t + "/b.wav"])
    finish(t + "/c.wav", out, -3)


def view(t, out):
    # A bright two-note chime.
    for i, (f, d) in enumerate([(784, 0.5), (1175, 0.7)]):
        tone(t + "/n%d.wav" % i, d, "sine", f, "sine", f * 2, "remix", "1,2", "fade", "h", 0.005, d, d - 0.02)
    tone(t + "/gap.wav", 0.12, "sine", 0, "vol", 0)
    join(t + "/s.wav", [t + "/gap.wav", t + "/n1.wav"])
    mix(t + "/c.wav", [t + "/n0.wav", t + "/s.wav"])
    finish(t + "/c.wav", out, -3)


def rabbit(t, out):
    # Two springy "boing" hops with a wobble.
    for i, (lo, hi) in enumerate([(260, 620), (300, 760)]):
        tone(t + "/h%d.wav" % i, 0.32, "triangle", "%d:%d" % (lo, hi), "tremolo", 18, 40,
             "fade", "q", 0.005, 0.32, 0.18)
    tone(t + "/gap.wav", 0.06, "sine", 0, "vol", 0)
    join(t + "/c.wav", [t + "/h0.wav", t + "/gap.wav", t + "/h1.wav"], "lowpass", 3000)
    finish(t + "/c.wav", out, -2)


def applause(t, out):
    # Claps of a small crowd: short noise bursts at random times, band-limited, with room.
    rng = random.Random(20261223)
    length = 2.6
    tone(t + "/clap.wav", 0.03, "pinknoise", "fade", "l", 0, 0.03, 0.028, "bandpass", 1500, "1q")
    tone(t + "/silence.wav", length, "sine", 0, "vol", 0)
    layers = []
    for layer in range(6):
        parts, at = [], rng.uniform(0.0, 0.12)
        while at < length - 0.4:
            gap = rng.uniform(0.09, 0.16)
            parts.append((at, rng.uniform(0.4, 1.0)))
            at += gap
        name = t + "/layer%d.wav" % layer
        # Build the layer as a list of delayed, scaled claps mixed onto silence.
        claps = []
        for j, (start, vol) in enumerate(parts):
            c = t + "/c%d_%d.wav" % (layer, j)
            sox(t + "/clap.wav", c, "vol", "%.3f" % vol, "pad", "%.4f" % start)
            claps.append(c)
        mix(name, [t + "/silence.wav"] + claps)
        layers.append(name)
    mix(t + "/all.wav", layers, "reverb", 40, 50, 60, "fade", "q", 0.05, length, 0.9)
    finish(t + "/all.wav", out, -2)


NOTE_HZ = {"C4": 261.63, "D4": 293.66, "E4": 329.63, "F4": 349.23, "G4": 392.00, "A4": 440.00,
           "B4": 493.88, "C5": 523.25, "D5": 587.33, "E5": 659.25, "G5": 783.99, "C3": 130.81,
           "F3": 174.61, "G3": 196.00, "A3": 220.00, "E3": 164.81}


def finale(t, out):
    # A cheerful closing tune of about 7 s: a plucked melody over a soft bass.
    beat = 0.3
    melody = ["C5:1", "E5:1", "G5:1", "E5:1", "D5:1", "C5:1", "D5:2",
              "E5:1", "G5:1", "E5:1", "C5:1", "D5:1", "B4:1", "C5:2",
              "A4:1", "C5:1", "D5:1", "E5:1", "G4:1", "B4:1", "C5:4"]
    bass = ["C3:4", "G3:4", "C3:4", "G3:4", "F3:4", "G3:2", "C3:4"]

    def line(notes, kind, vol, name):
        files = []
        for i, n in enumerate(notes):
            note, beats = n.split(":")
            d = beat * int(beats)
            f = t + "/%s%02d.wav" % (name, i)
            tone(f, d, kind, NOTE_HZ[note], "fade", "h", 0.005, d, d * 0.7, "vol", vol)
            files.append(f)
        join(t + "/%s.wav" % name, files)
        return t + "/%s.wav" % name

    m = line(melody, "pluck", 0.8, "mel")
    b = line(bass, "sine", 0.35, "bass")
    total = beat * sum(int(n.split(":")[1]) for n in melody)
    mix(t + "/mix.wav", [m, b], "reverb", 30, "fade", "q", 0.02, total, 1.0)
    finish(t + "/mix.wav", out, -2)


def meow(pitch, rise_cents, fall_cents, length):
    """A cat's meow: a buzzy tone whose pitch rises and falls smoothly (sox bend), shaped by
    two formant filters, with a soft attack and a long release."""
    def recipe(t, out):
        up, down = length * 0.35, length * 0.55
        tone(t + "/s.wav", length, "sawtooth", pitch, "vol", 0.35, "bend",
             "0.02,%d,%.3f" % (rise_cents, up), "0,%d,%.3f" % (fall_cents, down))
        sox(t + "/s.wav", t + "/f1.wav", "bandpass", 850, "2q")
        sox(t + "/s.wav", t + "/f2.wav", "bandpass", 2200, "3q", "vol", 0.5)
        mix(t + "/c.wav", [t + "/f1.wav", t + "/f2.wav"], "lowpass", 3500, "tremolo", 6, 15,
            "fade", "q", 0.06, round(length * 0.99, 3), length * 0.45)
        finish(t + "/c.wav", out, -2)
    return recipe


RECIPES = {
    "click": click, "popup-open": popup_open, "popup-close": popup_close,
    "letter-burst": letter_burst, "error": error, "view": view, "rabbit": rabbit,
    "applause": applause, "finale": finale,
    "meow-short": meow(520, 600, -900, 0.55), "meow-long": meow(440, 700, -1100, 0.9),
    "meow-high": meow(640, 500, -700, 0.5), "meow-question": meow(480, 200, 700, 0.6),
}


def main(assets):
    rows = [r for r in lib.read_tsv("sounds.tsv") if r["source"] == "effect"]
    unknown = [r["text"] for r in rows if r["text"] not in RECIPES]
    if unknown:
        sys.exit("sounds.tsv names unknown effect recipes: " + ", ".join(unknown))
    folders = sorted({r["path"].split("/")[0] for r in rows})
    print("%-24s %8s %6s %6s" % ("effect", "dur s", "peak", "rms"))
    for r in rows:
        with tempfile.TemporaryDirectory() as t:
            wav = t + "/out.wav"
            RECIPES[r["text"]](t, wav)
            s = audio.measure(wav)
            if s["dur"] < 0.02 or s["rms"] < 0.005:
                sys.exit("effect came out empty: %s %s" % (r["path"], s))
            audio.encode(wav, assets, r["path"], quality="4")
            print("%-24s %8.2f %6.2f %6.3f" % (r["path"], s["dur"], s["peak"], s["rms"]))
    audio.clean(assets, folders, {r["path"] for r in rows})


if __name__ == "__main__":
    main(sys.argv[1])
