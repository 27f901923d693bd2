"""Measures of spoken clips, shared by the voice step (which re-speaks a clip that fails) and
the content audit (which fails a pack that holds one).

Every measure works on 25 ms frames taken every 5 ms: a frame's level (dB) and its voicing
(the highest normalised autocorrelation at a pitch lag of 110-450 Hz: about 0.6 and more in a
vowel, 0.1-0.4 in a hiss or a breath)."""
import numpy as np

FRAME_S = 0.025
HOP_S = 0.005
VOICED = 0.4           # voicing above this: the vocal folds are at work
VOWEL_DB = 12.0        # a vowel's frames lie within this of the clip's loudest frame
MIN_VOWEL_S = 0.100    # a reading piece's vowel must last this long to be heard
SOFT_MIN_DB = 1.0      # a soft consonant must differ from its hard form by more than this
TARGET_DB = -17.0      # the speech level of every clip of the pack (dBFS)
NAME_LOUDNESS_DB = 2.0  # a name's speech level may stray this far from it


def read(path):
    """Samples (floats in -1..1, mono) and rate of a WAV or Ogg Vorbis file."""
    import soundfile  # python3-soundfile: decodes Ogg Vorbis in-process
    data, rate = soundfile.read(path, dtype="float64", always_2d=True)
    return data[:, 0], rate


def frames(data, rate):
    """Level in dB and voicing of every frame (two arrays of the same length)."""
    n = int(rate * FRAME_S)
    hop = int(rate * HOP_S)
    if len(data) < n:
        data = np.pad(data, (0, n - len(data)))
    f = np.lib.stride_tricks.sliding_window_view(data, n)[::hop]
    f = f - f.mean(axis=1, keepdims=True)
    spec = np.fft.rfft(f, 2 * n, axis=1)
    ac = np.fft.irfft(np.abs(spec) ** 2, axis=1)[:, :n]
    energy = ac[:, 0]
    lo, hi = int(rate / 450), int(rate / 110)
    with np.errstate(divide="ignore", invalid="ignore"):
        voicing = np.where(energy > 0, ac[:, lo:hi].max(axis=1) / energy, 0.0)
    level = 10 * np.log10(np.maximum(energy / n, 1e-12))
    return level, voicing


def vowel_seconds(data, rate):
    """Length of the longest run of loud voiced frames: the vowel of a syllable (a sonorant
    next to it counts with it, which only makes the measure kinder)."""
    level, voicing = frames(data, rate)
    ok = (level >= level.max() - VOWEL_DB) & (voicing >= VOICED)
    best = run = 0
    for v in ok:
        run = run + 1 if v else 0
        best = max(best, run)
    return best * HOP_S


def nuclei(data, rate, dip_db=3.0):
    """Syllable nuclei: peaks of the voiced level, each parted from the next by a dip of at
    least dip_db. A hiatus said as a diphthong ("айст" for а-ист) has one where it needs two."""
    level, voicing = frames(data, rate)
    top = level.max()
    env = np.where(voicing >= VOICED, level, top - 60)
    env = np.convolve(env, np.ones(6) / 6, "same")
    count, rising, high, low = 0, True, -1e9, 1e9
    for e in env:
        if e < top - 20:  # silence or a voiceless stretch ends a peak
            if rising and high > top - 20:
                count += 1
            rising, high = True, -1e9
            continue
        if rising:
            if e > high:
                high = e
            elif e < high - dip_db:
                count, rising, low = count + 1, False, e
        elif e < low:
            low = e
        elif e > low + dip_db:
            rising, high = True, e
    if rising and high > top - 20:
        count += 1
    return count


def onset_voicing(data, rate, seconds=0.06):
    """Share of voiced frames among the first `seconds` of sound (frames within 40 dB of the
    loudest): near 1 for a voiced fricative such as [ɦ] or [ɣ], low for a breathy [h]."""
    level, voicing = frames(data, rate)
    start = int(np.argmax(level >= level.max() - 40))
    part = voicing[start:start + max(1, int(seconds / HOP_S))]
    return float((part >= VOICED).mean())


def spectrum(data, rate, n=512):
    """Long-term spectrum (dB, 200-8000 Hz, mean removed) of the frames within 30 dB of the
    loudest: the colour of a sound, whatever its length and level."""
    if len(data) < n:
        data = np.pad(data, (0, n - len(data)))
    f = np.lib.stride_tricks.sliding_window_view(data, n)[::n // 2] * np.hanning(n)
    p = np.abs(np.fft.rfft(f, axis=1)) ** 2
    e = p.sum(axis=1)
    s = p[e >= e.max() * 1e-3].mean(axis=0)
    hz = np.fft.rfftfreq(n, 1 / rate)
    s = 10 * np.log10(s[(hz >= 200) & (hz <= 8000)] + 1e-12)
    return s - s.mean()


def spectral_distance(a, b):
    """RMS difference in dB of two clips' long-term spectra ((data, rate) pairs of one rate)."""
    return float(np.sqrt(((spectrum(*a) - spectrum(*b)) ** 2).mean()))


def speech_db(data, rate, frame_s=0.02, floor_db=-30.0):
    """Speech level in dBFS: the RMS of the 20 ms frames within floor_db of the loudest, so
    pauses between words do not make a sentence seem quieter than a single word."""
    n = max(1, int(rate * frame_s))
    fr = data[:len(data) // n * n].reshape(-1, n) if len(data) >= n else data.reshape(1, -1)
    rms = np.sqrt((fr ** 2).mean(axis=1))
    if not rms.size or rms.max() <= 0:
        return -180.0
    keep = rms >= rms.max() * 10 ** (floor_db / 20)
    return float(20 * np.log10(max(np.sqrt((rms[keep] ** 2).mean()), 1e-9)))
