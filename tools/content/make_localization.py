"""Writes the localization table (sections "UI" and "Animals") as JSON."""
import json
import sys

import content_lib as lib


def sheet(name, sheet_id, columns):
    return {"Name": name, "SheetId": sheet_id,
            "LanguageList": [{"Language": lang,
                              "LocalizedValues": [{"Token": t, "Value": v} for t, v in values]}
                             for lang, values in columns]}


def main(out_path):
    ui = lib.read_tsv("ui_texts.tsv")
    tokens = [r["token"] for r in ui]
    dup = {t for t in tokens if tokens.count(t) > 1}
    if dup:
        sys.exit("ui_texts.tsv: repeated tokens: " + ", ".join(sorted(dup)))
    ui_cols = [(lang, [(r["token"], r[lang]) for r in ui]) for lang in ("RU", "UK", "EN")]
    for lang, values in ui_cols:
        empty = [t for t, v in values if not v.strip()]
        if empty:
            sys.exit("ui_texts.tsv: empty %s texts: %s" % (lang, ", ".join(empty)))
    cards = lib.animals()
    for r in cards:
        for lang in lib.LANGS:
            raw = lib.raw_of(r, lang)
            if not raw.strip() or "" in lib.pieces(raw):
                sys.exit("animals.tsv: bad %s row for %s: %r" % (lang, r["resource"], raw))
    animal_cols = [(lang, [(r["resource"], lib.raw_of(r, lang)) for r in cards])
                   for lang in lib.LANGS]
    data = {"GoogleTableId": "grovekeep-default-content",
            "GoogleSheets": [sheet("UI", 0, ui_cols), sheet("Animals", 1, animal_cols)]}
    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote %s: %d UI tokens, %d cards" % (out_path, len(ui), len(cards)))


if __name__ == "__main__":
    main(sys.argv[1])
