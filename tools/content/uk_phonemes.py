"""Ukrainian text -> espeak-ng phoneme input.

espeak-ng 1.51's Ukrainian voice reads И like І, drops the [j] of Ї/Є after vowels, loses
soft consonants, devoices final consonants, says г as a breathy [h] and often misplaces
stress, so Ukrainian clips are spoken from phonemes built here. Stress comes from the text: an acute accent (U+0301)
after the stressed vowel; a word with one vowel is stressed on it."""
import re

ACUTE = "\u0301"
VOWELS = {"а": "a", "е": "E", "и": "I", "і": "i", "о": "o", "у": "u"}
IOTATED = {"я": "a", "ю": "u", "є": "E", "ї": "i"}   # [j] + vowel, or soft consonant + vowel
# г is voiced ([ɦ]); the voice's table has no voiced glottal fricative, and its voiced
# fricative [ɣ] ("Q") is the nearest: a breathy [h] makes гуска sound like хуска.
CONSONANTS = {"б": "b", "в": "v", "г": "Q", "ґ": "g", "д": "d", "ж": "Z", "з": "z", "й": "j",
              "к": "k", "л": "l", "м": "m", "н": "n", "п": "p", "р": "r", "с": "s", "т": "t",
              "ф": "f", "х": "x", "ц": "ts", "ч": "tS", "ш": "S", "щ": "StS",
              "дж": "dZ", "дз": "dz"}
# Consonants that soften before я, ю, є, і and ь, with espeak's soft phonemes.
SOFT = {"д": "d;", "т": "t;", "з": "z;", "с": "s;", "л": "l^", "н": "n^", "ц": "ts;",
        "р": "r;", "дз": "dz;"}
APOSTROPHES = "'\u2019\u02bc"
# One-syllable words that lean on the next word in a sentence and carry no stress of their
# own: prepositions, conjunctions, particles. Spoken alone they keep their stress.
CLITICS = {"в", "у", "з", "із", "зі", "до", "на", "по", "за", "від", "під", "над", "без", "для",
           "при", "про", "і", "й", "та", "чи", "не", "ні", "би", "б", "же", "ж"}


def _units(word):
    """Splits a lower-case word into letters, keeping дж/дз together."""
    out, i = [], 0
    while i < len(word):
        if word[i] == "д" and i + 1 < len(word) and word[i + 1] in "жз":
            out.append(word[i:i + 2])
            i += 2
        else:
            out.append(word[i])
            i += 1
    return out


def word_phonemes(word, clitic=False):
    word = word.lower()
    stressed = None
    if ACUTE in word:
        stressed = len([c for c in word[:word.index(ACUTE)] if c in VOWELS or c in IOTATED]) - 1
        word = word.replace(ACUTE, "")
    vowel_count = len([c for c in word if c in VOWELS or c in IOTATED])
    if stressed is None:
        if vowel_count > 1:
            raise ValueError("Ukrainian word needs a stress mark: " + word)
        stressed = -1 if clitic else 0
    units = _units(word)
    out, vowel_no = [], -1
    for i, u in enumerate(units):
        prev = units[i - 1] if i > 0 else ""
        nxt = units[i + 1] if i + 1 < len(units) else ""
        if u in VOWELS or u in IOTATED:
            vowel_no += 1
            mark = "'" if vowel_no == stressed else ""
            if u in VOWELS:
                out.append(mark + VOWELS[u])
            elif prev in SOFT:
                # The consonant before is already soft: я is its plain vowel. espeak glides a
                # bare [a] after a soft consonant ([dʲja]) and reduces it to [I] unstressed;
                # its back [A], as in Russian дядя, keeps one clean vowel either way.
                out.append(mark + ("A" if u == "я" else IOTATED[u]))
            else:
                out.append(mark + "j" + IOTATED[u])
        elif u == "ь" or u in APOSTROPHES:
            continue
        elif u in CONSONANTS or u in SOFT:
            softens = nxt == "ь" or nxt in ("я", "ю", "є", "і")
            if u in SOFT and softens:
                # espeak drops the softness of a word-final [ts;]; a glide after it keeps it
                end = nxt == "ь" and i + 2 == len(units)
                out.append(SOFT[u] + ("I^" if end and u == "ц" else ""))
            elif u == "в" and (nxt == "" or nxt in CONSONANTS or nxt in SOFT) and vowel_count:
                out.append("w")                        # Ukrainian в closes a syllable as [u̯]
            else:
                out.append(CONSONANTS.get(u, u))
        else:
            raise ValueError("letter without a Ukrainian phoneme: %r in %r" % (u, word))
    return "".join(out)


# Pauses for punctuation between words (espeak's "_" is about 0.1 s, "_:" 0.15 s).
SENTENCE_END, CLAUSE_END = "_:_:", "_"


def phonemes(text):
    """espeak-ng input for a Ukrainian text: '[[...]]' passes through, anything else is
    converted word by word; a comma or a colon between words becomes a short pause, the end
    of a sentence a longer one."""
    if text.startswith("[["):
        return text
    parts = re.split(r"([^\w" + ACUTE + APOSTROPHES + "]+)", text)
    words = [w for w in parts[::2] if w]
    many = len(words) > 1
    out = []
    for i, part in enumerate(parts):
        if i % 2 == 0:
            if part:
                out.append(word_phonemes(part, many and part.lower() in CLITICS))
        elif out and i + 1 < len(parts) and parts[i + 1]:
            if any(c in part for c in ".!?"):
                out.append(SENTENCE_END)
            elif any(c in part for c in ",;:"):
                out.append(CLAUSE_END)
    return "[[" + " ".join(out) + "]]"


if __name__ == "__main__":
    import sys
    for t in sys.argv[1:]:
        print(t, phonemes(t))
