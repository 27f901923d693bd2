"""Writes the localization table (sections "UI" and "Animals") as JSON."""
import json
import sys

import content_lib as lib


def sheet(name, sheet_id, columns):
    return {"Name": name, "SheetId": sheet_id,
            "LanguageList": [{"Language": lang,
                              "LocalizedValues": [{"Token": t, "Value": v} for t, v in values]}
                             for lang, values in columns]}


def dumps(data):
    """JSON with one token per line, so that a changed text is a one-line diff."""
    def enc(v):
        return json.dumps(v, ensure_ascii=False)
    out = ['{"GoogleTableId": %s,' % enc(data["GoogleTableId"]), ' "GoogleSheets": [']
    for si, s in enumerate(data["GoogleSheets"]):
        out.append('  {"Name": %s, "SheetId": %d, "LanguageList": [' % (enc(s["Name"]), s["SheetId"]))
        for li, col in enumerate(s["LanguageList"]):
            out.append('   {"Language": %s, "LocalizedValues": [' % enc(col["Language"]))
            vals = ['    {"Token": %s, "Value": %s}' % (enc(v["Token"]), enc(v["Value"]))
                    for v in col["LocalizedValues"]]
            out.append(",\n".join(vals))
            out.append("   ]}" + ("," if li + 1 < len(s["LanguageList"]) else ""))
        out.append("  ]}" + ("," if si + 1 < len(data["GoogleSheets"]) else ""))
    out.append(" ]\n}\n")
    text = "\n".join(out)
    assert json.loads(text) == data
    return text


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
        f.write(dumps(data))
    print("wrote %s: %d UI tokens, %d cards" % (out_path, len(ui), len(cards)))


if __name__ == "__main__":
    main(sys.argv[1])
