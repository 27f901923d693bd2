"""Speaks the voice clips of the content pack with espeak-ng and stores them as Ogg Vorbis.

Clips: every row of sounds.tsv whose source is "voice", plus one clip per reading piece of
every card (Letters/ + the piece's resource name; a one-letter piece is the letter's name,
which sounds.tsv lists) and one name recording per card (Names/ + resource name). Prints
what it measured per class of clips and fails on a clip that came out empty or clipped."""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

import audio_lib as audio
import content_lib as lib
import uk_phonemes

RU_VOWELS = "аеёиоуыэюя"
ACUTE = "\u0301"
ESPEAK = ["espeak-ng", "-s", "120", "-z"]           # a little slow, no trailing pause
VOICE = {"RU": "ru+f3", "UK": "uk+f3"}             # friendly female variant
GENERATED = ["Letters", "Names", "Exam", "Sounds"]  # folders this step owns (and "-UK" twins)
# Every clip's speech is brought to one loudness, so a letter, a name and a sentence sound
# alike; a limiter keeps every peak at -3 dBFS, which leaves room for the encoder's overshoot.
TARGET_DB = -17.0
PEAK_DB = -3.0


def lang_of(path):
    return "UK" if path.split("/")[0].endswith("-UK") else "RU"


def stressed_ru(text):
    """A Russian piece spoken on its own: stress its only vowel, so that short pieces such as
    "за" or "на" are not read as unstressed prepositions."""
    text = text.lower()
    vowels = [i for i, c in enumerate(text) if c in RU_VOWELS]
    if len(vowels) == 1 and ACUTE not in text and text[vowels[0]] != "ё":
        i = vowels[0] + 1
        text = text[:i] + ACUTE + text[i:]
    return text


def jobs():
    """(path, class, text) for every voice clip; sounds.tsv rows win over derived ones."""
    table = {r["path"]: r for r in lib.read_tsv("sounds.tsv") if r["source"] == "voice"}
    out = {}
    for lang in lib.LANGS:
        sfx = lib.FOLDER_SUFFIX[lang]
        for piece in lib.pieces_of_language(lang):
            path = "Letters%s/%s" % (sfx, lib.remap_letter(piece))
            if len(piece) == 1:
                if path not in table:
                    sys.exit("sounds.tsv lacks the letter name " + path)
                continue
            vowels = RU_VOWELS + "іїєи"
            if path not in table and not any(c in vowels for c in piece.lower()):
                sys.exit("sounds.tsv must say how to speak the piece " + path)
            text = stressed_ru(piece) if lang == "RU" else piece.lower()
            out[path] = ("piece", text)
        for r in lib.animals():
            path = "Names%s/%s" % (sfx, r["resource"])
            out[path] = ("name", lib.word(lib.raw_of(r, lang)).lower())
    for path, r in table.items():
        kind = out.get(path, (None,))[0] or (
            "letter" if path.startswith("Letters") else
            "praise" if "/Right/" in path else path.split("/")[0].replace("-UK", "").lower())
        out[path] = (kind, r["text"])
    return [(p, k, t) for p, (k, t) in sorted(out.items())]


def espeak_input(path, text):
    return uk_phonemes.phonemes(text) if lang_of(path) == "UK" else text


def render(job, assets, tmp):
    path, kind, text = job
    base = os.path.join(tmp, "%08x" % audio.serial(path))
    raw, norm = base + "-raw.wav", base + ".wav"
    subprocess.run(ESPEAK + ["-v", VOICE[lang_of(path)], "-w", raw, espeak_input(path, text)],
                   check=True)
    # Trim quiet ends and leave a short pad so the onset is not cut; then one loudness for all.
    # -R -D: no random dither, so reruns give the same bytes.
    trimmed = base + "-trim.wav"
    subprocess.run(["sox", "-D", "-R", raw, "-b", "16", trimmed,
                    "silence", "1", "0.01", "0.5%", "reverse",
                    "silence", "1", "0.01", "0.5%", "reverse",
                    "pad", "0.03", "0.06"], check=True)
    audio.level(trimmed, norm, TARGET_DB, PEAK_DB)
    stats = audio.measure(norm)
    stats["peak_db"], stats["loud_db"] = audio.loudness(norm)
    audio.encode(norm, assets, path)
    return path, kind, stats


def main(assets):
    todo = jobs()
    for path, _, text in todo:
        try:
            espeak_input(path, text)
        except ValueError as e:
            sys.exit("%s: %s" % (path, e))
    with tempfile.TemporaryDirectory() as tmp, \
            concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        done = list(pool.map(lambda j: render(j, assets, tmp), todo))
    audio.clean(assets, GENERATED + [f + "-UK" for f in GENERATED], {p for p, _, _ in todo})
    bad = [(p, s) for p, _, s in done if s["dur"] < 0.12 or s["rms"] < 0.02]
    classes = {}
    for p, k, s in done:
        classes.setdefault((lang_of(p), k), []).append((s["dur"], p, s))
    print("%-3s %-8s %5s %17s %15s %17s" % ("", "class", "clips", "duration s", "peak dBFS",
                                           "speech RMS dBFS"))
    for (lang, kind), items in sorted(classes.items()):
        d = sorted(x[0] for x in items)
        pk = [x[2]["peak_db"] for x in items]
        rm = [x[2]["loud_db"] for x in items]
        print("%-3s %-8s %5d %7.2f .. %6.2f %6.1f..%5.1f %7.1f..%6.1f  shortest %s, longest %s" % (
            lang, kind, len(items), d[0], d[-1], min(pk), max(pk), min(rm), max(rm),
            min(items)[1], max(items)[1]))
    if bad:
        for p, s in bad:
            print("EMPTY OR TOO SHORT: %s %s" % (p, s), file=sys.stderr)
        sys.exit(1)
    print("%d voice clips" % len(done))


if __name__ == "__main__":
    main(sys.argv[1])
