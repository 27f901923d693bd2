"""The voice measures of a content pack, as problem lines (empty when the voices are sound):

- a reading piece with a vowel holds it at least MIN_VOWEL_S (ти, пі came out clipped);
- a soft piece (СЬ, РЬ, ЦЬ, ...) differs from its hard form: from the pack's bare hard
  consonant and from its own phoneme row with the softness taken out, spoken the same way
  (espeak-ng said [[r;j]] exactly as a hard [[rj]] and [[ts;ts;]] as [[tsts]]);
- a Ukrainian г is voiced where it opens a piece, a letter or a name ([ɦ], not a breathy [h]);
- a name has a syllable per vowel (а-ист, not айст) and its speech level is within
  NAME_LOUDNESS_DB of the pack's target.
Used by the voice step after it writes the clips and by the content audit."""
import concurrent.futures
import os
import re
import subprocess
import tempfile

import audio_lib as audio
import content_lib as lib
import voice_checks as checks

VOWELS = "аеёиоуыэюяіїє"
CONSONANTS = "бвгґджзйклмнпрстфхцчшщ"
# Consonants that have a soft form before Ь; ш and ж stay hard, ч is soft anyway.
SOFTENS = {"RU": "бвгдзклмнпрстфх", "UK": "дтзслнцр"}
MIN_G_VOICING = 0.8



def clip_file(assets, path):
    f = os.path.join(assets, path + ".ogg")
    return f if os.path.isfile(f) else None


def hard_row(row):
    """A phoneme row with its softness taken out: the consonants' ';' and '^' marks go, the
    glide I^ stays (so "r;I^" -> "rI^", "n^n^" -> "nn")."""
    return re.sub(r"(?<!I)\^", "", row.replace(";", ""))


def soft_rows():
    """(path, language, phoneme row) of every soft piece spoken from a phoneme row."""
    out = []
    for r in lib.read_tsv("sounds.tsv"):
        path, text = r["path"], r["text"]
        folder, _, name = path.partition("/")
        if r["source"] != "voice" or not folder.startswith("Letters") or "/" in name:
            continue
        lang = "UK" if folder.endswith("-UK") else "RU"
        if len(name) == 2 and name[1] == "Ь" and name[0].lower() in SOFTENS[lang] \
                and text.startswith("[["):
            out.append((path, lang, text[2:-2]))
    return out


def spoken_like_the_pack(path, row, tmp):
    """The phoneme row spoken, levelled and stored as the voice step does, read back."""
    import make_voices  # the voice step's own speaking, so both clips went the same way
    name = "hard-%08x" % audio.serial(path + "\t" + row)  # a clip of its own per thread
    wav = os.path.join(tmp, name + ".wav")
    make_voices.speak(path, "[[" + row + "]]", wav, tmp)
    audio.encode(wav, tmp, name)
    return checks.read(os.path.join(tmp, name + ".ogg"))


def check_soft(assets, problems, rows=None):
    """rows: (path, language, phoneme row) of the soft pieces; sounds.tsv's by default."""
    rows = soft_rows() if rows is None else rows
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(
            os.cpu_count() or 2) as pool:
        hard = list(pool.map(lambda r: spoken_like_the_pack(r[0], hard_row(r[2]), tmp), rows))
    for (path, lang, row), hard_clip in zip(rows, hard):
        f = clip_file(assets, path)
        if f is None:
            continue
        soft = checks.read(f)
        folder = path.split("/")[0]
        bare = clip_file(assets, "%s/Bare/%s" % (folder, path.split("/")[1][0]))
        forms = [("its hard form [[%s]]" % hard_row(row), hard_clip)]
        if bare:
            forms.append(("the bare hard consonant", checks.read(bare)))
        for what, clip in forms:
            d = checks.spectral_distance(soft, clip)
            if d <= checks.SOFT_MIN_DB:
                problems.append("%s sounds like %s (spectra %.2f dB apart, need > %.1f)"
                                % (path, what, d, checks.SOFT_MIN_DB))


def check_pieces(assets, problems):
    for lang in lib.LANGS:
        for piece in lib.pieces_of_language(lang):
            if not any(c in VOWELS for c in piece.lower()):
                continue
            path = "Letters%s/%s" % (lib.FOLDER_SUFFIX[lang], lib.remap_letter(piece))
            f = clip_file(assets, path)
            if f is None:
                continue
            v = checks.vowel_seconds(*checks.read(f))
            if v < checks.MIN_VOWEL_S:
                problems.append("%s: the vowel lasts %.0f ms, need %.0f"
                                % (path, v * 1000, checks.MIN_VOWEL_S * 1000))


def check_g(assets, problems):
    paths = ["Letters-UK/Г", "Letters-UK/Bare/Г"]
    paths += ["Letters-UK/" + lib.remap_letter(p) for p in lib.pieces_of_language("UK")
              if p.startswith("Г") and len(p) > 1]
    paths += ["Names-UK/" + r["resource"] for r in lib.animals()
              if lib.word(r["uk_raw"]).lower().startswith("г")]
    for path in paths:
        f = clip_file(assets, path)
        if f is None:
            continue
        v = checks.onset_voicing(*checks.read(f))
        if v < MIN_G_VOICING:
            problems.append("%s: г is voiced in %.0f%% of its frames, need %.0f%% ([ɦ], not [h])"
                            % (path, v * 100, MIN_G_VOICING * 100))


def check_names(assets, problems):
    for r in lib.animals():
        for lang in lib.LANGS:
            path = "Names%s/%s" % (lib.FOLDER_SUFFIX[lang], r["resource"])
            f = clip_file(assets, path)
            if f is None:
                continue
            data, rate = checks.read(f)
            level = checks.speech_db(data, rate)
            if abs(level - checks.TARGET_DB) > checks.NAME_LOUDNESS_DB:
                problems.append("%s: speech at %.1f dBFS, the pack's is %.0f (within %.0f dB)"
                                % (path, level, checks.TARGET_DB, checks.NAME_LOUDNESS_DB))
            written = lib.word(lib.raw_of(r, lang)).lower()
            want = sum(c in VOWELS for c in written)
            got = checks.nuclei(data, rate)
            if got < want:
                problems.append("%s: %d syllable(s) heard in %s, which has %d"
                                % (path, got, written, want))


def problems(assets):
    out = []
    check_pieces(assets, out)
    check_soft(assets, out)
    check_g(assets, out)
    check_names(assets, out)
    return out
