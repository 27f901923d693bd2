"""Speaks the voice clips of the content pack with espeak-ng and stores them as Ogg Vorbis.

Clips: every row of sounds.tsv whose source is "voice", plus one clip per reading piece of
every card (Letters/ + the piece's resource name; a one-letter piece is the letter's name,
which sounds.tsv lists, and a lone consonant has its bare sound under Letters/Bare/) and one
name recording per card (Names/ + resource name). A piece or letter whose vowel comes out
clipped is spoken again with the vowel held. Prints what it measured per class of clips
(with --rows, what each clip said and its vowel) and fails on a clip that came out empty or
too short, or that fails the pack's voice measures (voice_audit.py)."""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

import audio_lib as audio
import content_lib as lib
import uk_phonemes
import voice_audit
import voice_checks as checks

RU_VOWELS = "аеёиоуыэюя"
VOWEL_LETTERS = RU_VOWELS + "іїєи"
ACUTE = "\u0301"
ESPEAK = ["espeak-ng", "-s", "120", "-z"]           # a little slow, no trailing pause
VOICE = {"RU": "ru+f3", "UK": "uk+f3"}             # friendly female variant
GENERATED = ["Letters", "Names", "Exam", "Sounds"]  # folders this step owns (and "-UK" twins)
# Every clip's speech is brought to one loudness, so a letter, a name and a sentence sound
# alike; a limiter keeps every peak at -3 dBFS, which leaves room for the encoder's overshoot.
TARGET_DB = checks.TARGET_DB
PEAK_DB = -3.0
HELD_VOWEL_S = 0.12  # a piece whose vowel comes out shorter is spoken again, the vowel held
MIN_CLIP_S = 0.12
MIN_BARE_S = 0.08    # a bare plosive is a burst
BARE_ONSET_S = 0.005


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
            if path not in table and not any(c in VOWEL_LETTERS for c in piece.lower()):
                sys.exit("sounds.tsv must say how to speak the piece " + path)
            text = stressed_ru(piece) if lang == "RU" else piece.lower()
            out[path] = ("piece", text)
        for r in lib.animals():
            path = "Names%s/%s" % (sfx, r["resource"])
            out[path] = ("name", lib.word(lib.raw_of(r, lang)).lower())
    for path, r in table.items():
        kind = out.get(path, (None,))[0] or (
            "bare" if "/Bare/" in path else
            "letter" if path.startswith("Letters") else
            "praise" if "/Right/" in path else path.split("/")[0].replace("-UK", "").lower())
        out[path] = (kind, r["text"])
    return [(p, k, t) for p, (k, t) in sorted(out.items())]


def espeak_input(path, text):
    return uk_phonemes.phonemes(text) if lang_of(path) == "UK" else text


def phoneme_row(path, text):
    """The clip's text as espeak-ng phonemes (without the brackets): Ukrainian from
    uk_phonemes, Russian as espeak itself transcribes it (`espeak-ng -x`)."""
    said = espeak_input(path, text)
    if said.startswith("[["):
        return said[2:-2]
    r = subprocess.run(ESPEAK[:1] + ["-q", "-x", "-v", VOICE[lang_of(path)].split("+")[0], said],
                       capture_output=True, text=True, check=True)
    return r.stdout.strip()


def lengthened(row):
    """The phoneme row with its stressed vowel held long (espeak's ':')."""
    return re.sub(r"'([^aeiouyAEIOUV@']*[aeiouyAEIOUV@][#]?)", r"'\1:", row, count=1)


def speak(path, said, dst, tmp, onset_s=0.01):
    """espeak-ng -> quiet ends trimmed -> one loudness for all, as a 16-bit WAV at dst. Sound
    counts from the first onset_s above the threshold (a bare plosive's burst is shorter
    than the usual 10 ms)."""
    base = os.path.join(tmp, "%08x-%08x" % (audio.serial(path), audio.serial(said)))
    raw, trimmed = base + "-raw.wav", base + "-trim.wav"
    subprocess.run(ESPEAK + ["-v", VOICE[lang_of(path)], "-w", raw, said], check=True)
    # Trim quiet ends and leave a short pad so the onset is not cut. -R -D: no random
    # dither, so reruns give the same bytes.
    subprocess.run(["sox", "-D", "-R", raw, "-b", "16", trimmed,
                    "silence", "1", str(onset_s), "0.5%", "reverse",
                    "silence", "1", str(onset_s), "0.5%", "reverse",
                    "pad", "0.03", "0.06"], check=True)
    audio.level(trimmed, dst, TARGET_DB, PEAK_DB)


def has_vowel(path):
    return any(c in VOWEL_LETTERS for c in path.split("/")[-1].lower())


def render(job, assets, tmp):
    path, kind, text = job
    norm = os.path.join(tmp, "%08x.wav" % audio.serial(path))
    said = espeak_input(path, text)
    onset = BARE_ONSET_S if kind == "bare" else 0.01
    speak(path, said, norm, tmp, onset)
    if kind in ("piece", "letter") and has_vowel(path) and \
            checks.vowel_seconds(*audio.samples(norm)) < HELD_VOWEL_S:
        # espeak clips the vowel of a lone syllable (ти, пі): hold it, as a teacher does
        said = "[[" + lengthened(phoneme_row(path, text)) + "]]"
        speak(path, said, norm, tmp, onset)
    stats = audio.measure(norm)
    stats["peak_db"], stats["loud_db"] = audio.loudness(norm)
    stats["said"] = said
    data, rate = audio.samples(norm)
    stats["vowel"] = checks.vowel_seconds(data, rate) if kind == "piece" else None
    audio.encode(norm, assets, path)
    return path, kind, stats


def check_messages():
    """Every spoken message says what its popup shows."""
    shown = {r["token"]: r for r in lib.read_tsv("ui_texts.tsv")}
    for path, lang, token, text in lib.spoken_messages():
        if token not in shown:
            sys.exit("sounds.tsv: %s says a UI text, but ui_texts.tsv has no token %s" % (path, token))
        if lib.spoken_as_shown(text) != lib.spoken_as_shown(shown[token][lang]):
            sys.exit("sounds.tsv: %s says %r, the popup shows %r" % (path, text, shown[token][lang]))


def main(assets, rows=False):
    check_messages()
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
    bad = [(p, s) for p, k, s in done
           if s["dur"] < (MIN_BARE_S if k == "bare" else MIN_CLIP_S) or s["rms"] < 0.02]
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
    if rows:
        for p, k, s in done:
            vowel = "" if s["vowel"] is None else "  vowel %3.0f ms" % (s["vowel"] * 1000)
            print("%-26s %-28s %5.2f s%s" % (p, s["said"], s["dur"], vowel))
    # The pack's voice measures: the audit keeps them, so a clip that fails them now is not
    # stored as if it were good.
    problems = voice_audit.problems(assets)
    for p in problems:
        print("VOICE " + p, file=sys.stderr)
    if bad:
        for p, s in bad:
            print("EMPTY OR TOO SHORT: %s %s" % (p, s), file=sys.stderr)
    if bad or problems:
        sys.exit(1)
    print("%d voice clips" % len(done))


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3) or sys.argv[2:] not in ([], ["--rows"]):
        sys.exit("make_voices.py ASSETS_DIR [--rows]   (--rows: what each clip said, its measures)")
    main(sys.argv[1], sys.argv[2:] == ["--rows"])
