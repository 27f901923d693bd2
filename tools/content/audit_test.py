"""The content audit's voice measures fail a pack that holds a bad clip: each case puts one
clip into a copy of the pack's voices, spoken the way the voice step once spoke it (or
changed in level), and expects the audit to name that clip, and only it.
    /usr/bin/python3 -B tools/content/audit_test.py"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audio_lib as audio  # noqa: E402
import audit  # noqa: E402
import content_lib as lib  # noqa: E402
import make_voices  # noqa: E402
import voice_audit  # noqa: E402
import voice_checks as checks  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
VOICE_FOLDERS = ["Letters", "Letters-UK", "Names", "Names-UK"]


def soft_from(path, lang, row):
    """The soft-piece check with one piece spoken from `row`."""
    return lambda assets, problems: voice_audit.check_soft(assets, problems, [(path, lang, row)])


class VoiceAuditTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="voice-audit-")
        cls.pack = os.path.join(cls.tmp, "pack")
        for folder in VOICE_FOLDERS:
            shutil.copytree(os.path.join(ASSETS, folder), os.path.join(cls.pack, folder))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def put(self, path, said=None, gain_db=None):
        """Replaces the pack copy's clip at path: spoken from `said` as the voice step
        speaks, or the pack's own clip changed by gain_db. Restored after the test."""
        target = os.path.join(self.pack, path + ".ogg")
        keep = target + ".keep"
        shutil.copy(target, keep)
        self.addCleanup(os.replace, keep, target)
        wav = os.path.join(self.tmp, "bad.wav")
        if said is not None:
            make_voices.speak(path, said, wav, self.tmp)
        else:
            data, rate = checks.read(keep)
            audio.write_wav(wav, data * 10 ** (gain_db / 20), rate)
        audio.encode(wav, self.pack, path)

    def test_the_pack_passes(self):
        self.assertEqual(voice_audit.problems(self.pack), [])

    def test_bad_clips_fail(self):
        cases = [
            # name, check, clip, how it is made bad, words the problem line must hold
            ("clipped vowel", voice_audit.check_pieces, "Letters-UK/ПІ",
             {"said": "[[p'i]]"}, "the vowel lasts"),
            ("clipped Russian vowel", voice_audit.check_pieces, "Letters/ТИ",
             {"said": "ти́"}, "the vowel lasts"),
            # The soft pieces as they were once written in sounds.tsv: espeak says both as
            # their hard forms.
            ("soft ц said as a hard цц", soft_from("Letters-UK/ЦЬ", "UK", "ts;ts;"),
             "Letters-UK/ЦЬ", {"said": "[[ts;ts;]]"}, "its hard form [[tsts]]"),
            ("soft р said as р and й", soft_from("Letters/РЬ", "RU", "r;j"), "Letters/РЬ",
             {"said": "[[r;j]]"}, "its hard form [[rj]]"),
            ("soft с said as the bare с", voice_audit.check_soft, "Letters-UK/СЬ",
             {"said": "[[ss]]"}, "the bare hard consonant"),
            ("breathy г", voice_audit.check_g, "Letters-UK/ГА",
             {"said": "[[h'a]]"}, "г is voiced"),
            ("аист as айст", voice_audit.check_names, "Names/stork",
             {"said": "аи́ст"}, "1 syllable(s)"),
            ("name 2.5 dB quiet", voice_audit.check_names, "Names-UK/polecat",
             {"gain_db": -2.5}, "dBFS"),
            ("name 2.5 dB loud", voice_audit.check_names, "Names/cat",
             {"gain_db": +2.5}, "dBFS"),
        ]
        for name, check, path, how, words in cases:
            with self.subTest(name):
                before = []
                check(self.pack, before)
                self.assertEqual(before, [], "the pack's own clips pass")
                self.put(path, **how)
                found = []
                check(self.pack, found)
                self.doCleanups()  # the pack's clip back before the next case
                self.assertTrue(found, "no problem found")
                for line in found:
                    self.assertRegex(line, "^%s[: ]" % path)
                self.assertTrue(any(words in line for line in found), found)

    def test_a_name_within_the_margin_passes(self):
        self.put("Names-UK/polecat", gain_db=-1.5)
        found = []
        voice_audit.check_names(self.pack, found)
        self.assertEqual(found, [])

    def test_a_spoken_message_must_say_what_the_screen_shows(self):
        ui = {"RU": {}, "UK": {}}
        for path, lang, token, text in lib.spoken_messages():
            ui[lang][token] = text.replace("\u0301", "")
        cases = [("as shown", None, []),
                 ("accents and a no-break space aside", ("UK", "Welcome", "\u00a0"), []),
                 ("the screen's text changed", ("RU", "LevelLocked", "!!"),
                  ["Sounds/LevelLocked says"]),
                 ("the screen has no such text", ("UK", "PlayOrView", None),
                  ["Sounds-UK/PlayOrView speaks UI/UK/PlayOrView"])]
        for name, change, want in cases:
            with self.subTest(name):
                table = {"UI": {lang: dict(tokens) for lang, tokens in ui.items()}}
                if change:
                    lang, token, extra = change
                    if extra is None:
                        del table["UI"][lang][token]
                    else:
                        table["UI"][lang][token] = table["UI"][lang][token].replace(" ", extra, 1)
                a = audit.Audit(self.pack)
                audit.check_spoken_messages(a, table)
                self.assertEqual(len(a.problems), len(want), a.problems)
                for line, start in zip(a.problems, want):
                    self.assertTrue(line.startswith(start), line)

    def test_the_audit_exits_non_zero_and_names_the_clip(self):
        # The whole audit on a pack whose other folders are the real ones.
        pack = os.path.join(self.tmp, "whole")
        os.makedirs(pack)
        for name in os.listdir(ASSETS):
            src = os.path.join(self.pack if name in VOICE_FOLDERS else ASSETS, name)
            os.symlink(src, os.path.join(pack, name))
        self.put("Letters-UK/ЦЬ", said="[[ts]]")
        r = subprocess.run([sys.executable, "-B", os.path.join(HERE, "audit.py"),
                            "--assets", pack], capture_output=True, text=True)
        self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
        self.assertIn("PROBLEM Letters-UK/ЦЬ sounds like", r.stdout)


if __name__ == "__main__":
    unittest.main()
