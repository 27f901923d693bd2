"""Lists every resource path the game can ask for that is missing from assets/, and exits
non-zero when any is.

Covers both learning languages: each level's cards (the Russian rows from animals.tsv, the
Ukrainian rows as the game reads them from the localization table), the picture, metadata and
name recording of every card, the letter sound of every letter of every name and the sound of
every reading piece (resource names as Phonema.RemapLetter makes them), the exam voices, the
spoken and synthesized sounds of sounds.tsv, the localization tokens the code asks for, and
the fixed pictures (menu icons, sprites, flags, titles), the font and the aspect table; every
picture's metadata names its source and a licence that assets/LICENSES.md lists; no two
cards share one picture source; the pack stays under 40 MB; every lone consonant piece has
its bare sound; and the voices pass their measures (voice_audit.py: held vowels, soft pieces
unlike their hard forms, a voiced Ukrainian г, a syllable per vowel, even loudness of the
names).
    audit.py [--assets DIR] [--no-pictures]
--no-pictures leaves out the pictures, sprites, icons and font (made by another step)."""
import json
import os
import sys
import unicodedata

import content_lib as lib
import voice_audit

KINDS = {  # extensions the engine's loaders accept per kind of resource
    "audio": (".ogg", ".wav"), "texture": (".png", ".jpg", ".jpeg"),
    "text": (".json", ".txt"), "json": (".json",), "font": (".ttf", ".otf"),
}
UI_TOKENS = (["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
              "???", "RU", "UK", "EN", "PressAgainToExit", "VERSION_NO"])
UI_LANGS = ("RU", "UK", "EN")
MAX_PACK_BYTES = 40 * 1024 * 1024
MIN_PRAISES = 4
MIN_MEOWS = 3


# The game's own examples of raw rows and the sound names of their pieces: the audit must
# name resources exactly as the game does, or it would check the wrong files.
MAPPING_EXAMPLES = [("Ба-р-су-к", ["БА", "Р", "СУ", "К"]), ("Ё-ж", ["YO", "Ж"]),
                    ("О-рё-л", ["О", "РYO", "Л"]), ("Ча-й-ка", ["ЧА", "И+", "КА"]),
                    ("Кот", ["К", "О", "Т"]), (" й ", ["И+"])]


def check_mapping():
    for raw, want in MAPPING_EXAMPLES:
        got = [lib.remap_letter(p) for p in lib.pieces(raw)]
        if got != want:
            sys.exit("audit: piece names of %r are %r, the game uses %r" % (raw, got, want))


class Audit:
    def __init__(self, assets):
        self.assets = assets
        self.missing = []   # (path, kind, why)
        self.problems = []  # other faults, as text
        self.checked = 0

    def file_of(self, path, kind):
        for ext in KINDS[kind]:
            f = os.path.join(self.assets, path + ext)
            if os.path.isfile(f):
                return f
        return None

    def need(self, path, kind, why):
        self.checked += 1
        f = self.file_of(path, kind)
        if f is None:
            self.missing.append((path, kind, why))
        elif os.path.getsize(f) == 0:
            self.problems.append("empty file: " + f)
        return f

    def need_folder(self, folder, kind, at_least, why):
        self.checked += 1
        d = os.path.join(self.assets, folder)
        n = 0
        if os.path.isdir(d):
            n = len([f for f in os.listdir(d) if os.path.splitext(f)[1] in KINDS[kind]])
        if n < at_least:
            self.missing.append((folder + "/", kind, "%s: %d clips, need %d" % (why, n, at_least)))

    def check_names_nfc(self):
        for d, dirs, files in os.walk(self.assets):
            for name in dirs + files:
                if unicodedata.normalize("NFC", name) != name:
                    self.problems.append("file name not in NFC: " + os.path.join(d, name))


def listed_licences(assets):
    """Licence names the pack's LICENSES.md lists for picture metadata: the backticked first
    cells of the table under its "Licences named in picture metadata" heading."""
    names, on = set(), False
    try:
        with open(os.path.join(assets, "LICENSES.md"), encoding="utf-8") as f:
            for line in f:
                if line.startswith("#"):
                    on = "licences named in picture metadata" in line.lower()
                elif on and line.startswith("| `"):
                    names.add(line.split("`")[1])
    except OSError:
        pass
    return names


def check_picture_metadata(a):
    """Every picture's metadata names its title, author, source and licence, and the licence
    is one that LICENSES.md lists."""
    listed = listed_licences(a.assets)
    if not listed:
        a.problems.append("LICENSES.md lists no licences for picture metadata")
    images = os.path.join(a.assets, "Images")
    if not os.path.isdir(images):
        return
    for name in sorted(os.listdir(images)):
        if not name.endswith(".json"):
            continue
        a.checked += 1
        path = os.path.join(images, name)
        try:
            with open(path, encoding="utf-8") as f:
                cr = json.load(f).get("imageCopyright")
        except (OSError, ValueError, AttributeError) as e:
            a.problems.append("unreadable picture metadata %s: %s" % (path, e))
            continue
        if not isinstance(cr, dict):
            a.problems.append("picture metadata without imageCopyright: " + path)
            continue
        empty = [k for k in ("imageName", "author", "source", "license")
                 if not isinstance(cr.get(k), str) or not cr[k].strip()]
        if empty:
            a.problems.append("picture metadata %s names no %s" % (path, ", ".join(empty)))
        lic = cr.get("license")
        if isinstance(lic, str) and lic.strip() and lic.strip() not in listed:
            a.problems.append("licence %r of %s is not listed in LICENSES.md" % (lic, path))


def check_own_shapes(a):
    """No two cards drawn from one emoji glyph or one drawing: a child who meets both levels
    would see the same animal twice under two names."""
    a.checked += 1
    first = {}
    for r in lib.read_tsv("pictures.tsv"):
        src = r["codepoints"].strip()
        if src in ("", "-"):
            continue
        if src in first:
            a.problems.append("pictures %s and %s are both drawn from %s" % (first[src], r["resource"], src))
        else:
            first[src] = r["resource"]


def check_pack_size(a):
    a.checked += 1
    total = sum(os.path.getsize(os.path.join(d, f)) for d, _, files in os.walk(a.assets) for f in files)
    if total >= MAX_PACK_BYTES:
        a.problems.append("the pack is %.1f MB, more than %d MB" % (total / 1e6, MAX_PACK_BYTES // 2**20))
    return total


def localization(a):
    """The table as the game loads it: {section: {lang: {token: text}}}; None when missing."""
    f = a.need("MyLocalizationData", "json", "localization table")
    if f is None:
        return None
    with open(f, encoding="utf-8") as fh:
        data = json.load(fh)
    table = {}
    for sheet in data.get("GoogleSheets", []):
        langs = table.setdefault(sheet["Name"], {})
        for col in sheet["LanguageList"]:
            tokens = langs.setdefault(col["Language"].upper(), {})
            for v in col["LocalizedValues"]:
                if v["Token"] in tokens:
                    a.problems.append("repeated token %s/%s/%s" % (sheet["Name"], col["Language"],
                                                                  v["Token"]))
                tokens[v["Token"]] = v["Value"]
    for lang in UI_LANGS:
        have = table.get("UI", {}).get(lang, {})
        for t in UI_TOKENS:
            if t not in have:
                a.missing.append(("MyLocalizationData: UI/%s/%s" % (lang, t), "token",
                                  "text the code asks for"))
    return table


def card_rows(a, table):
    """(lang, resource, raw row) of every study card of both learning languages."""
    rows = []
    animals_uk = (table or {}).get("Animals", {}).get("UK", {})
    for r in lib.animals():
        rows.append(("RU", r["resource"], r["ru_raw"]))
        raw = animals_uk.get(r["resource"])
        if raw is None:
            a.missing.append(("MyLocalizationData: Animals/UK/" + r["resource"], "token",
                              "Ukrainian word row of a card"))
            continue
        if raw != r["uk_raw"]:
            a.problems.append("Animals/UK/%s is %r, animals.tsv says %r (regenerate)"
                              % (r["resource"], raw, r["uk_raw"]))
        rows.append(("UK", r["resource"], raw))
    return rows


def check_spoken_messages(a, table):
    """A popup's spoken text says what the localization table makes it show."""
    ui = (table or {}).get("UI", {})
    for path, lang, token, text in lib.spoken_messages():
        a.checked += 1
        shown = ui.get(lang, {}).get(token)
        if shown is None:
            a.problems.append("%s speaks UI/%s/%s, which the table lacks" % (path, lang, token))
        elif lib.spoken_as_shown(text) != lib.spoken_as_shown(shown):
            a.problems.append("%s says %r, the screen shows %r" % (path, text, shown))


def main(argv):
    assets = os.path.join(lib.HERE, "..", "..", "assets")
    pictures = True
    args = list(argv)
    while args:
        arg = args.pop(0)
        if arg == "--assets" and args:
            assets = args.pop(0)
        elif arg == "--no-pictures":
            pictures = False
        else:
            sys.exit(__doc__)
    check_mapping()
    a = Audit(os.path.normpath(assets))
    table = localization(a)
    for lang, res, raw in card_rows(a, table):
        sfx = lib.FOLDER_SUFFIX[lang]
        a.need("Names%s/%s" % (sfx, res), "audio", "name recording")
        for letter in lib.word(raw).upper():
            a.need("Letters%s/%s" % (sfx, lib.remap_letter(letter)), "audio",
                   "letter %s of %s" % (letter, res))
        for piece in lib.pieces(raw):
            a.need("Letters%s/%s" % (sfx, lib.remap_letter(piece)), "audio",
                   "piece %s of %s" % (piece, res))
            if len(piece.strip()) == 1 and piece.strip().lower() in voice_audit.CONSONANTS:
                a.need("Letters%s/Bare/%s" % (sfx, lib.remap_letter(piece)), "audio",
                       "bare sound of the lone %s of %s" % (piece.strip(), res))
    for lang in lib.LANGS:
        sfx = lib.FOLDER_SUFFIX[lang]
        a.need("Exam%s/examChoosePicture" % sfx, "audio", "exam question")
        a.need_folder("Exam%s/Right" % sfx, "audio", MIN_PRAISES, "exam praise")
        a.need("Sounds%s/examQuestion" % sfx, "audio", "exam invitation")
    for r in lib.read_tsv("sounds.tsv"):
        a.need(r["path"], "audio", r["notes"] or "sounds.tsv")
    a.need_folder("Meow", "audio", MIN_MEOWS, "meow button")
    if pictures:
        for r in lib.animals():
            a.need("Images/" + r["resource"], "texture", "picture")
            a.need("Images/" + r["resource"], "json", "picture metadata")
        a.need("Images/landscape", "texture", "exam-button page picture")
        a.need("Images/landscape", "json", "exam background metadata")
        a.need("jpg_aspects", "text", "picture aspect table")
        check_picture_metadata(a)
        check_own_shapes(a)
        for name in lib.level_list_names():
            a.need("MenuIcons/" + name, "texture", "level menu icon")
        for code in UI_LANGS:
            a.need("Sprites/Flags/" + code, "texture", "language list flag")
            a.need("Sprites/%s/title" % code, "texture", "localized title")
        sprites = os.path.join(lib.HERE, "sprites.tsv")
        if os.path.exists(sprites):
            for r in lib.read_tsv("sprites.tsv"):
                a.need(r["path"], r.get("kind") or "texture", r.get("notes") or "sprite")
        a.checked += 1
        fonts = os.path.join(a.assets, "Fonts")
        if not (os.path.isdir(fonts) and any(f.endswith(KINDS["font"]) for f in os.listdir(fonts))):
            a.missing.append(("Fonts/", "font", "the game's font"))
    a.check_names_nfc()
    check_spoken_messages(a, table)
    a.problems += voice_audit.problems(a.assets)
    size = check_pack_size(a)
    for path, kind, why in a.missing:
        print("MISSING %-8s %s  (%s)" % (kind, path, why))
    for p in a.problems:
        print("PROBLEM " + p)
    print("audit: %d paths checked, %d missing, %d problems, pack %.1f MB%s" % (
        a.checked, len(a.missing), len(a.problems), size / 2**20, "" if pictures else " (pictures left out)"))
    return 1 if a.missing or a.problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
