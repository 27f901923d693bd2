"""Shared readers for the content sources: the animals table, the UI-texts table, the sounds
table, and the word-row rules the game applies (reading pieces, resource names of sounds)."""
import csv
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LANGS = ("RU", "UK")                       # learning languages
FOLDER_SUFFIX = {"RU": "", "UK": "-UK"}    # Ukrainian sounds live in "-UK" twin folders


def read_tsv(name):
    """Rows of a tab-separated source file as dicts; '#' lines are comments."""
    path = os.path.join(HERE, name)
    with open(path, encoding="utf-8", newline="") as f:
        lines = [l for l in f if l.strip() and not l.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t", quoting=csv.QUOTE_NONE))


def animals():
    """The 112 cards in level order: dicts with resource, level (int), ru_raw, uk_raw, ..."""
    rows = read_tsv("animals.tsv")
    for r in rows:
        r["level"] = int(r["level"])
    return rows


def level_list_names():
    """List name per level index: the level's first resource name, unless the notes of the
    level's first row name it otherwise ("level list name: dinosaur")."""
    names = {}
    for r in animals():
        if r["level"] in names:
            continue
        name = r["resource"]
        for note in r["notes"].split(";"):
            note = note.strip()
            if note.startswith("level list name:"):
                name = note.split(":", 1)[1].strip()
        names[r["level"]] = name
    return [names[i] for i in sorted(names)]


def remap_letter(sound):
    """Resource name of a piece or letter sound: trimmed, upper-cased, Ё -> YO, Й -> И+."""
    return sound.strip().upper().replace("Ё", "YO").replace("Й", "И+")


def pieces(raw):
    """Reading pieces of a raw word row: the first '|' part cut at '-', or into characters."""
    first = raw.split("|")[0].strip()
    parts = first.split("-")
    return parts if len(parts) > 1 else list(first)


def raw_of(row, lang):
    return row["ru_raw"] if lang == "RU" else row["uk_raw"]


def word(raw):
    return "".join(pieces(raw))


def letters_of_language(lang):
    """Every letter (as the dock shows it: upper case) used by the names of a language."""
    out = []
    for r in animals():
        for ch in word(raw_of(r, lang)).upper():
            if ch not in out:
                out.append(ch)
    return out


def pieces_of_language(lang):
    """Every distinct reading piece of a language, as its upper-case sound text."""
    out = []
    for r in animals():
        for p in pieces(raw_of(r, lang)):
            p = p.strip().upper()
            if p not in out:
                out.append(p)
    return out


def spoken_as_shown(spoken):
    """A spoken text as the screen shows it: without stress accents, white space (a no-break
    space too) made single, so a "message:" row of sounds.tsv compares with its UI text."""
    return " ".join(spoken.replace("\u0301", "").split())


def spoken_messages():
    """(path, language, UI token, spoken text) of every sounds.tsv row that says a UI text."""
    out = []
    for r in read_tsv("sounds.tsv"):
        folder, _, token = r["path"].partition("/")
        if r["source"] == "voice" and r["notes"].startswith("message:"):
            out.append((r["path"], "UK" if folder.endswith("-UK") else "RU", token, r["text"]))
    return out
