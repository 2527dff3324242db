// The eleven music tracks: a small sequencer writes each tune from its chord
// progression and a seeded melody, the synthesiser plays it, and libvorbisenc
// packs it as Ogg Vorbis with a fixed stream serial, so the bytes are the
// same on every run. The game restarts a track when it ends, so a looping
// track is rendered around a circle: whatever rings past its end sounds at
// its beginning, and the end runs into the start without a click.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "datagen.h"
#include "image.h"
#include "synth.h"

namespace {

// Besides naming the voice, the instrument picks each note's extra ring time and pan in playNote,
// and render sends LEAD, LEAD_SOFT and BELL to the lead bus, the only part that gets the echo.
enum Instrument { LEAD, LEAD_SOFT, BASS, PAD, ARP, BELL, KICK, SNARE, HAT, OPEN_HAT, CRASH, TOM };

// Drum notes carry pitch 0 because their sound ignores it, but TOM reuses pitch as its sixteenth
// step, 12 to 15, which sets both its tuning and its pan.
struct Note {
    double beat;    // start, in beats from the track's start
    double length;  // in beats
    float pitch;    // MIDI note
    float volume;
    Instrument instrument;
};

// Songs are built positionally in songs(), so the field order here must match the order of values
// there.
struct Song {
    const char* file;
    float bpm;
    int root;                    // MIDI note of the key's tonic
    std::vector<int> scale;      // seven semitone offsets
    // Read through chordAt, which cycles the list, so it must hold at least one entry.
    std::vector<int> chords;     // scale degree of each bar's chord, repeated over the bars
    int bars;
    bool loops;
    // Added to the buffer length only when loops is false; a looping track wraps its ring-out
    // instead.
    double tailSeconds;          // extra time after the last bar, for tracks that end
    int drums;                   // 0 none, 1 half time, 2 rock, 3 driving, 4 double-time
    int bass;                    // 0 long notes, 1 root-fifth walk, 2 driving eighths, 3 octave pulse
    bool arpeggio;
    bool pad;
    Instrument lead;
    int leadOctave;
    // Seeds the melody's Random, and render counts up from it to give every note its own noise
    // seed.
    uint32_t seed;
    // Only tested against 0.7 in makePhrase, where it allows the busier rhythms.
    float density;               // how busy the melody is, 0..1
    // When set, compose is skipped and the song's own notes are rendered.
    std::vector<Note> (*written)() = nullptr;  // the notes of a tune written out rather than composed
};

const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> MINOR = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> DORIAN = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> PHRYGIAN = {0, 1, 3, 5, 7, 8, 10};
const std::vector<int> HARMONIC = {0, 2, 3, 5, 7, 8, 11};
const std::vector<int> MIXOLYDIAN = {0, 2, 4, 5, 7, 9, 10};

// The degree is folded into 0..6 and the overflow becomes octaves; octave 4 is the root's own
// octave. Example: root 62, Mixolydian, degree 9, octave 4 gives d 2, o 1, so 62 + 60 + 4 - 48 =
// 78. Degree -1 gives d 6 and o -1.
float pitchOf(const Song& song, int degree, int octave) {
    int d = ((degree % 7) + 7) % 7;
    int o = (degree - d) / 7;
    return float(song.root + 12 * (octave + o) + song.scale[d] - 12 * 4);
}

int chordAt(const Song& song, int bar) { return song.chords[bar % song.chords.size()]; }

// True when the degree is the root, third or fifth of the triad built on the chord's degree.
// Example: chord 5, degree 0 gives (0 - 5) mod 7 = 2, the third.
bool inChord(int degree, int chord) {
    int d = ((degree - chord) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// Searches outward from the degree, trying the lower neighbour before the upper at each distance.
// Example: degree 3 on chord 0 finds nothing at distance 0, then 2 at distance 1.
int nearestChordTone(int degree, int chord) {
    for (int k = 0; k < 4; ++k) {
        if (inChord(degree - k, chord)) return degree - k;
        if (inChord(degree + k, chord)) return degree + k;
    }
    return degree;
}

// One two-bar phrase of melody as (step, length in steps, scale degree),
// sixteen eighth-note steps.
struct PhraseNote {
    // step runs 0..15 in eighths, length counts eighths, and degree is left unfolded so pitchOf
    // can lift it into higher octaves.
    int step, length, degree;
};

// Draws from random in a fixed order, so a given seed always yields the same phrase; adding or
// removing a draw here changes every phrase composed after it.
std::vector<PhraseNote> makePhrase(const Song& song, int firstBar, Random& random, int startDegree, bool answer) {
    static const char* rhythms[] = {
        "x.x.x.xxx...x.x.", "x..x..x.x.x.x...", "x.xxx.x.x..x....", "x...x.x.x.x.xx..",
        "x.x.x...x.xxx...", "xx.x.x.xx.x.x...", "x..x..x...x.x.x.", "x.x.xx..x.x.x...",
    };
    const char* busy[] = {"x.xxx.xxx.xxx.x.", "xxx.xxx.x.xxx..."};
    // The short-circuit means random.unit() is drawn only for songs with density above 0.7, so
    // sparser songs consume one draw fewer.
    const char* rhythm = song.density > 0.7f && random.unit() < 0.5f ? busy[random.upTo(2)]
                                                                      : rhythms[random.upTo(8)];
    std::vector<PhraseNote> notes;
    int degree = startDegree;
    for (int step = 0; step < 16; ++step) {
        if (rhythm[step] != 'x') continue;
        int length = 1;
        while (step + length < 16 && rhythm[step + length] == '.') ++length;
        // Steps 0..7 fall in the phrase's first bar and 8..15 in its second.
        int chord = chordAt(song, firstBar + step / 8);
        // Steps 0, 4, 8 and 12 are the strong half-bar positions: they move at most one degree and
        // snap to a chord tone.
        if (step % 4 == 0) {
            degree = nearestChordTone(degree + (random.upTo(3) - 1), chord);
        } else {
            int move = random.upTo(5) - 2;
            // A weak-step note always moves; a zero move becomes a step up or down.
            if (move == 0) move = random.unit() < 0.5f ? 1 : -1;
            degree += move;
        }
        // Keeps the melody between degree 2 and degree 12 of the lead octave.
        degree = std::clamp(degree, 2, 12);
        notes.push_back({step, length, degree});
    }
    // Phrases close on a chord tone; an answering phrase lands on the tonic.
    if (!notes.empty()) {
        PhraseNote& last = notes.back();
        // The closing note is judged against the phrase's second bar. An answer aims at degree 7,
        // the tonic an octave up, and takes the chord tone nearest it.
        int chord = chordAt(song, firstBar + 1);
        last.degree = nearestChordTone(answer ? 7 : last.degree, chord);
        // The final note lasts at least two eighths.
        last.length = std::max(last.length, 2);
    }
    return notes;
}

// A phrase may come back over other chords than it was written on: its
// notes on the beat move to the nearest tone of the chord they now meet.
void addPhrase(std::vector<Note>& out, const Song& song, const std::vector<PhraseNote>& phrase, int bar,
               float volume) {
    // Each eighth is half a beat and each bar four beats; the 0.92 factor shortens each note so
    // that repeated pitches re-attack. Example: step 6 in bar 8 starts at beat 35.
    for (const PhraseNote& n : phrase) {
        int degree = n.degree;
        // Only strong-step notes are re-snapped to the chord now under them; passing notes keep
        // their degree.
        if (n.step % 4 == 0) degree = nearestChordTone(degree, chordAt(song, bar + n.step / 8));
        out.push_back({bar * 4.0 + n.step * 0.5, n.length * 0.5 * 0.92, pitchOf(song, degree, song.leadOctave),
                       volume, song.lead});
    }
}

// The melody goes first, then each bar's pad, arpeggio, bass and drums. The order of this vector
// matters, because render hands out noise seeds in this order.
std::vector<Note> compose(const Song& song) {
    std::vector<Note> notes;
    Random random(song.seed);
    // Melody: sections of four bars in the form A A' B A'' (and on for longer
    // tracks), each section two phrases.
    std::vector<PhraseNote> a1 = makePhrase(song, 0, random, 7, false);
    // The phrases are drawn in the order a1, a2, b1, b2; a changed order would give every song
    // different melodies.
    std::vector<PhraseNote> a2 = makePhrase(song, 2, random, 9, true);
    std::vector<PhraseNote> b1 = makePhrase(song, 8, random, 9, false);
    std::vector<PhraseNote> b2 = makePhrase(song, 10, random, 8, true);
    // Sections 0, 1, 2, 3 take forms A, A', B, A'', and the cycle repeats for longer songs. A
    // 12-bar song stops after B.
    for (int section = 0; section * 4 < song.bars; ++section) {
        int bar = section * 4;
        int form = section % 4;
        // Songs longer than eight bars with driving drums leave their first section to the band.
        bool rest = song.bars > 8 && section == 0 && song.drums >= 3;  // the band comes in first
        if (rest) continue;
        if (form == 2) {
            addPhrase(notes, song, b1, bar, 0.8f);
            addPhrase(notes, song, b2, bar + 2, 0.8f);
        } else {
            addPhrase(notes, song, a1, bar, 0.8f);
            addPhrase(notes, song, form == 3 ? b2 : a2, bar + 2, 0.8f);
        }
    }
    for (int bar = 0; bar < song.bars; ++bar) {
        int chord = chordAt(song, bar);
        double b0 = bar * 4.0;
        // Pad: the chord held through the bar.
        if (song.pad)
            for (int k = 0; k < 3; ++k)
                notes.push_back({b0, 4.0, pitchOf(song, chord + 2 * k, 3), 0.28f, PAD});
        // Arpeggio: sixteenths up and down the chord.
        if (song.arpeggio)
            for (int s = 0; s < 16; ++s) {
                // The arpeggio degrees are relative to the chord: root, third, fifth, octave and
                // ninth, then back down. The cycle runs twice per bar.
                static const int order[8] = {0, 2, 4, 7, 9, 7, 4, 2};
                notes.push_back({b0 + s * 0.25, 0.2, pitchOf(song, chord + order[s % 8], song.leadOctave), 0.2f, ARP});
            }
        // Bass.
        // The bass stays between E1 and D2 or so, whatever the key.
        int bassOctave = song.root < 55 ? 3 : 2;
        // The fifth is four scale degrees above the chord's root, so it can be diminished on some
        // chords.
        float root = pitchOf(song, chord, bassOctave), fifth = pitchOf(song, chord + 4, bassOctave);
        switch (song.bass) {
        // One held root per bar.
        case 0: notes.push_back({b0, 3.9, root, 0.7f, BASS}); break;
        // Quarter notes: root, fifth, root an octave up, fifth.
        case 1:
            for (int q = 0; q < 4; ++q)
                notes.push_back({b0 + q, 0.9, q % 2 ? fifth : root + (q == 2 ? 12 : 0), 0.7f, BASS});
            break;
        // Eighths on the root, jumping an octave on the fourth and eighth, with the offbeats
        // softer.
        case 2:
            for (int e = 0; e < 8; ++e)
                notes.push_back({b0 + e * 0.5, 0.42, e == 3 || e == 7 ? root + 12 : root, e % 2 ? 0.55f : 0.75f, BASS});
            break;
        // Style 3, and any unknown style, alternates root and octave in eighths.
        default:
            for (int e = 0; e < 8; ++e)
                notes.push_back({b0 + e * 0.5, 0.3, e % 2 ? root + 12 : root, 0.7f, BASS});
            break;
        }
        // Drums.
        bool fill = bar % 4 == 3;
        // s counts sixteenths, so each group of four steps is one beat.
        for (int s = 0; s < 16; ++s) {
            double at = b0 + s * 0.25;
            // True for the bar's fourth beat, where fills go.
            bool lastBeat = s >= 12;
            switch (song.drums) {
            case 1:
                // Half time: kicks on steps 0 and 10, the snare on beat 3, closed hats on the
                // offbeat eighths.
                if (s == 0 || s == 10) notes.push_back({at, 0.5, 0, 0.9f, KICK});
                if (s == 8) notes.push_back({at, 0.5, 0, 0.7f, SNARE});
                if (s % 4 == 2) notes.push_back({at, 0.1, 0, 0.25f, HAT});
                break;
            // Rock: kicks on steps 0, 6 and 8, snares on beats 2 and 4, hats on every eighth,
            // louder on the beat.
            case 2:
                if (s == 0 || s == 6 || s == 8) notes.push_back({at, 0.5, 0, 0.9f, KICK});
                if (s == 4 || s == 12) notes.push_back({at, 0.5, 0, 0.75f, SNARE});
                if (s % 2 == 0) notes.push_back({at, 0.1, 0, s % 4 ? 0.22f : 0.3f, HAT});
                break;
            // Four on the floor: an open hat on each offbeat eighth and a closed hat on every
            // other sixteenth.
            case 3:
                if (s % 4 == 0) notes.push_back({at, 0.5, 0, 0.9f, KICK});
                if (s == 4 || s == 12) notes.push_back({at, 0.5, 0, 0.75f, SNARE});
                if (s % 4 == 2) notes.push_back({at, 0.2, 0, 0.28f, OPEN_HAT});
                else notes.push_back({at, 0.1, 0, 0.16f, HAT});
                break;
            case 4:
                // This gives kicks on steps 0, 4, 6, 8, 12 and 14, with hats on every sixteenth.
                if (s % 2 == 0 && (s % 4 == 0 || s == 6 || s == 14)) notes.push_back({at, 0.5, 0, 0.9f, KICK});
                if (s % 8 == 4) notes.push_back({at, 0.5, 0, 0.8f, SNARE});
                notes.push_back({at, 0.1, 0, s % 2 ? 0.15f : 0.26f, HAT});
                break;
            default: break;
            }
            // In the last bar of each four-bar section, toms are added over the usual pattern.
            // Drum style 2 plays them on steps 12 and 14, and styles 3 and 4 on all four. The step
            // is passed as pitch, so volume rises from 0.45 at step 12 to 0.6 at step 15.
            if (song.drums >= 2 && fill && lastBeat && (song.drums >= 3 || s % 2 == 0))
                notes.push_back({at, 0.3, float(s), 0.45f + 0.05f * (s - 12), TOM});
        }
        // A crash on every eighth bar, starting at bar 0.
        if (song.drums >= 2 && bar % 8 == 0) notes.push_back({b0, 2.0, 0, 0.35f, CRASH});
    }
    return notes;
}

// Plays one note into the buffer; `wrap` puts what passes the end back at
// the start.
void playNote(StereoBuffer& buffer, const Note& note, double secondsPerBeat, bool wrap, uint32_t seed) {
    // New oscillators, filters and noise are made for each note, so no sound state carries from
    // one note to the next. The note's length only sets how long the envelope holds; total sets
    // how many frames are written.
    size_t frames = buffer.frames();
    double start = note.beat * secondsPerBeat;
    float hold = float(note.length * secondsPerBeat);
    size_t first = size_t(std::llround(start * SAMPLE_RATE));
    float hz = midiToHz(note.pitch);
    float pan = 0.0f;
    float total = hold + 0.6f;
    Oscillator o1, o2, o3;
    LowPass lp, lp2;
    Noise noise(seed);
    switch (note.instrument) {
    // Spreads pad voices by pitch mod 3. Example: pitch 62 gives fmod 2, so pan is 0.4; pitch 60
    // gives -0.4.
    case PAD: total = hold + 0.8f; pan = (std::fmod(note.pitch, 3.0f) - 1.0f) * 0.4f; break;
    case BELL: total = hold + 1.4f; pan = 0.3f; break;
    case ARP: total = hold + 0.1f; pan = -0.35f; break;
    case LEAD: case LEAD_SOFT: total = hold + 0.2f; pan = 0.05f; break;
    case BASS: total = hold + 0.08f; break;
    // The drums have fixed lengths that ignore note.length.
    case KICK: total = 0.45f; break;
    case SNARE: total = 0.3f; pan = 0.05f; break;
    case HAT: total = 0.08f; pan = 0.25f; break;
    case OPEN_HAT: total = 0.25f; pan = 0.25f; break;
    case CRASH: total = 1.8f; pan = -0.2f; break;
    case TOM: total = 0.35f; pan = -0.3f + 0.15f * (note.pitch - 12); break;
    }
    size_t count = size_t(total * SAMPLE_RATE);
    for (size_t k = 0; k < count; ++k) {
        float t = float(k) / SAMPLE_RATE;
        float v = 0;
        switch (note.instrument) {
        case LEAD:
        case LEAD_SOFT: {
            // The vibrato starts after 0.18 s and its depth ramps to 0.12 semitone by 0.43 s, at
            // 5.5 Hz.
            float vib = t > 0.18f ? 0.12f * std::sin(TWO_PI * 5.5f * t) * std::min(1.0f, (t - 0.18f) * 4) : 0.0f;
            // Dividing by 12 turns semitones into a frequency ratio.
            float f = hz * std::pow(2.0f, vib / 12.0f);
            float env = adsr(t, 0.008f, 0.12f, 0.7f, hold, 0.12f);
            float raw = note.instrument == LEAD ? 0.7f * o1.pulse(f, 0.25f) + 0.35f * o2.saw(f * 1.004f)
                                                : 0.8f * o1.triangle(f) + 0.3f * o2.pulse(f * 2, 0.5f);
            // The cutoff follows the envelope, from 1800 Hz in silence up to 4400 Hz at full
            // level.
            v = lp.run(raw, 1800.0f + 2600.0f * env, 0.3f) * env * 0.7f;
            break;
        }
        case BASS: {
            float env = adsr(t, 0.004f, 0.1f, 0.65f, hold, 0.04f);
            // The filter closes from 1750 Hz towards 250 Hz as the note decays.
            float cut = 250.0f + 1500.0f * std::exp(-t * 14.0f);
            v = lp.run(o1.saw(hz) + 0.35f * o2.pulse(hz * 0.5f, 0.5f), cut, 0.45f) * env * 0.55f;
            break;
        }
        case PAD: {
            float env = adsr(t, 0.25f, 0.5f, 0.8f, hold, 0.6f);
            // Three saws about 0.46% apart thicken the pad.
            float raw = o1.saw(hz * 0.9954f) + o2.saw(hz) + o3.saw(hz * 1.0046f);
            v = lp.run(raw, 1400.0f, 0.2f) * env * 0.22f;
            break;
        }
        case ARP: {
            float env = adsr(t, 0.002f, 0.07f, 0.25f, hold, 0.04f);
            v = lp.run(o1.pulse(hz, 0.5f), 3200.0f, 0.2f) * env * 0.45f;
            break;
        }
        case BELL: {
            // Two-operator FM with the modulator at 3.5 times the note. The index falls from 2.5
            // towards a pure sine, and the attack takes 3 ms.
            float env = std::exp(-t * 3.0f) * std::min(1.0f, t / 0.003f);
            float index = 2.5f * std::exp(-t * 5.0f);
            float mod = std::sin(TWO_PI * hz * 3.5f * t);
            v = std::sin(TWO_PI * hz * t + index * mod) * env * 0.45f;
            break;
        }
        case KICK: {
            // The pitch drops from 162 Hz to 52 Hz, and a short burst of noise gives the click.
            float f = 52.0f + 110.0f * std::exp(-t * 28.0f);
            v = o1.sine(f) * std::exp(-t * 11.0f) + 0.3f * noise.next() * std::exp(-t * 300.0f);
            v *= 0.75f;
            break;
        }
        case SNARE: {
            float n = noise.next();
            // The difference of two low passes keeps roughly 700 to 7000 Hz of the noise; lp and
            // lp2 each need their own state.
            float body = lp.run(n, 7000.0f, 0.1f) - lp2.run(n, 700.0f, 0.1f);
            v = 0.75f * body * std::exp(-t * 16.0f) + 0.45f * o1.sine(190.0f) * std::exp(-t * 28.0f);
            break;
        }
        case HAT:
        case OPEN_HAT: {
            float n = noise.next();
            // Subtracting the low pass leaves the noise above about 6500 Hz.
            float high = n - lp.run(n, 6500.0f, 0.1f);
            v = high * std::exp(-t * (note.instrument == HAT ? 70.0f : 16.0f)) * 0.5f;
            break;
        }
        case CRASH: {
            float n = noise.next();
            float high = n - lp.run(n, 5000.0f, 0.1f);
            v = high * std::exp(-t * 2.6f) * 0.35f;
            break;
        }
        case TOM: {
            // Example: step 12 sounds at 88 Hz and step 15 at 70 Hz, each starting 60% higher and
            // gliding down.
            float f = (160.0f - note.pitch * 6.0f) * (1.0f + 0.6f * std::exp(-t * 20.0f));
            v = o1.sine(f) * std::exp(-t * 9.0f) * 0.7f;
            break;
        }
        }
        // Every voice starts with a ramp of a millisecond and a half, so that
        // no onset clicks, the one at the loop's start included.
        v *= note.volume * std::min(1.0f, t / 0.0015f);
        size_t i = first + k;
        // When wrapping, frames past the end fold onto the start; otherwise the note is cut at the
        // buffer's end.
        if (wrap) i %= frames;
        else if (i >= frames) break;
        addMono(buffer, i, v, pan);
    }
}

// A stereo echo, also around the circle for looping tracks.
void echo(StereoBuffer& buffer, const StereoBuffer& send, double delaySeconds, float feedback, bool wrap) {
    // A ping-pong echo: each side's delayed input feeds back into the other side. Without wrap,
    // the first delay of frames read silence.
    size_t frames = buffer.frames();
    size_t delay = size_t(delaySeconds * SAMPLE_RATE);
    StereoBuffer line(frames);
    // When wrapping, the first frames read from the end of line, which is only written later in
    // the same pass. The extra passes carry the tail and its feedback round the circle.
    int passes = wrap ? 3 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < frames; ++i) {
            // frames stands for out of range, and reading it gives silence.
            size_t from = i >= delay ? i - delay : (wrap ? i + frames - delay : frames);
            float inL = from < frames ? send.left[from] + line.right[from] * feedback : 0.0f;
            float inR = from < frames ? send.right[from] + line.left[from] * feedback : 0.0f;
            line.left[i] = inL;
            line.right[i] = inR;
        }
    for (size_t i = 0; i < frames; ++i) {
        // The wet signal is added at 0.35 onto buffer, which already holds the dry lead.
        buffer.left[i] += line.left[i] * 0.35f;
        buffer.right[i] += line.right[i] * 0.35f;
    }
}

StereoBuffer render(const Song& song, const std::vector<Note>& notes) {
    double secondsPerBeat = 60.0 / song.bpm;
    // Example: 16 bars at 126 bpm are 64 beats of 0.476 s, about 30.5 s, with no tail because the
    // track loops.
    double seconds = song.bars * 4 * secondsPerBeat + (song.loops ? 0.0 : song.tailSeconds);
    StereoBuffer dry(size_t(std::llround(seconds * SAMPLE_RATE)));
    StereoBuffer leadBus(dry.frames());
    uint32_t seed = song.seed;
    for (const Note& note : notes) {
        bool isLead = note.instrument == LEAD || note.instrument == LEAD_SOFT || note.instrument == BELL;
        // The noise seeds start at song.seed + 1 and rise by one per note, so inserting a note
        // changes the noise of every note after it.
        playNote(isLead ? leadBus : dry, note, secondsPerBeat, song.loops, ++seed);
    }
    for (size_t i = 0; i < dry.frames(); ++i) {
        dry.left[i] += leadBus.left[i];
        dry.right[i] += leadBus.right[i];
    }
    echo(dry, leadBus, secondsPerBeat * 0.75, 0.35f, song.loops);
    // Master: the loudest point at 0.8, the spikes rounded off.
    float gain = 0.95f / loudestSample(dry);
    for (size_t i = 0; i < dry.frames(); ++i) {
        dry.left[i] = 0.8f * std::tanh(dry.left[i] * gain);
        dry.right[i] = 0.8f * std::tanh(dry.right[i] * gain);
    }
    if (!song.loops) {
        // Only one-shot tracks fade out, over the last 0.6 s on a squared curve; a looping track
        // must meet its own start.
        size_t fade = size_t(0.6 * SAMPLE_RATE);
        for (size_t k = 0; k < fade && k < dry.frames(); ++k) {
            float g = float(k) / fade;
            dry.left[dry.frames() - 1 - k] *= g * g;
            dry.right[dry.frames() - 1 - k] *= g * g;
        }
    }
    return dry;
}

// The stage-clear fanfare and the game-over lament are written out note by
// note rather than generated.
struct Chord {
    double beat, length;  // in beats
    int notes[3];         // MIDI notes, the lowest first
};

// Melody rows give beat, length and MIDI note. At 120 bpm the two bars last 4 s, plus a 1.3 s
// tail. The bass sits two octaves below each chord's lowest note. A roll of eight snares from beat
// 3 rises in volume from 0.35 to 0.7.
std::vector<Note> stageClearNotes() {
    std::vector<Note> n;
    const float melody[][3] = {{0, 0.33f, 72}, {0.33f, 0.33f, 76}, {0.67f, 0.33f, 79}, {1, 1, 84},
                               {2, 0.5f, 81}, {2.5f, 0.5f, 83}, {3, 0.5f, 84}, {3.5f, 0.5f, 86},
                               {4, 3.5f, 88}};
    for (auto& m : melody) n.push_back({m[0], m[1] * 0.95, m[2], 0.85f, LEAD});
    const Chord chords[] = {{0, 2, {60, 64, 67}}, {2, 1, {65, 69, 72}}, {3, 1, {67, 71, 74}}, {4, 4, {64, 67, 72}}};
    for (const Chord& c : chords) {
        for (int k = 0; k < 3; ++k) n.push_back({c.beat, c.length, float(c.notes[k]), 0.35f, PAD});
        n.push_back({c.beat, c.length, float(c.notes[0] - 24), 0.75f, BASS});
        n.push_back({c.beat, 0.5, 0, 0.9f, KICK});
    }
    for (int s = 0; s < 8; ++s) n.push_back({3.0 + s * 0.125, 0.1, 0, 0.35f + 0.05f * s, SNARE});
    n.push_back({4, 3, 0, 0.5f, CRASH});
    n.push_back({4, 3.5, 96, 0.3f, BELL});
    return n;
}

// At 72 bpm the two bars last 6.7 s. The final chord runs to beat 9, 7.5 s, inside the 1.8 s tail.
// The bass sits one octave below each chord.
std::vector<Note> gameOverNotes() {
    std::vector<Note> n;
    const float melody[][3] = {{0, 1, 69}, {1, 0.5f, 67}, {1.5f, 0.5f, 65}, {2, 1, 64}, {3, 1, 62},
                               {4, 1, 65}, {5, 0.5f, 64}, {5.5f, 0.5f, 62}, {6, 2.5f, 57}};
    for (auto& m : melody) n.push_back({m[0], m[1] * 0.95, m[2], 0.7f, LEAD_SOFT});
    const Chord chords[] = {{0, 2, {57, 60, 64}}, {2, 2, {53, 57, 60}}, {4, 1, {50, 53, 57}}, {5, 1, {52, 56, 59}},
                            {6, 3, {45, 52, 57}}};
    for (const Chord& c : chords) {
        for (int k = 0; k < 3; ++k) n.push_back({c.beat, c.length, float(c.notes[k]), 0.35f, PAD});
        n.push_back({c.beat, c.length, float(c.notes[0] - 12), 0.6f, BASS});
    }
    n.push_back({6, 3, 81, 0.25f, BELL});
    return n;
}

// The index in this list becomes the track's Ogg serial in writeMusicTracks, so reordering the
// entries changes the files' bytes.
std::vector<Song> songs() {
    std::vector<Song> s;
    // Title: bright and heroic.
    s.push_back({"kv_mu01.ogg", 126, 62, MIXOLYDIAN, {0, 6, 3, 4}, 16, true, 0, 2, 1, true, true, LEAD, 4, 101, 0.5f});
    // Menus: calm.
    s.push_back({"kv_mu02.ogg", 96, 57, DORIAN, {0, 3, 5, 4}, 12, true, 0, 1, 0, false, true, BELL, 4, 202, 0.3f});
    // Play, weapon level 0: driving, in minor.
    s.push_back({"kv_mu03.ogg", 138, 57, MINOR, {0, 5, 6, 0, 0, 5, 3, 4}, 16, true, 0, 2, 2, false, true, LEAD, 4, 303, 0.5f});
    // Play, weapon level 1 or 2: more drive.
    s.push_back({"kv_mu04.ogg", 146, 59, DORIAN, {0, 6, 5, 6}, 16, true, 0, 3, 2, true, true, LEAD, 4, 404, 0.6f});
    // Play, weapon level 3: at full power.
    s.push_back({"kv_mu05.ogg", 154, 60, MIXOLYDIAN, {0, 6, 3, 0, 5, 6, 4, 4}, 16, true, 0, 3, 3, true, true, LEAD, 4, 505, 0.75f});
    // Burst: frantic.
    s.push_back({"kv_mu06.ogg", 172, 62, MINOR, {0, 6, 5, 4}, 16, true, 0, 4, 3, true, false, LEAD, 4, 606, 0.8f});
    // Boss: dark and heavy.
    s.push_back({"kv_mu07.ogg", 150, 52, PHRYGIAN, {0, 1, 0, 6}, 16, true, 0, 4, 2, true, true, LEAD, 5, 707, 0.6f});
    // Stage clear and game over: written out, played once.
    s.push_back({"kv_mu08.ogg", 120, 60, MAJOR, {0}, 2, false, 1.3, 0, 0, false, false, LEAD, 5, 808, 0, stageClearNotes});
    s.push_back({"kv_mu09.ogg", 72, 57, MINOR, {0}, 2, false, 1.8, 0, 0, false, false, LEAD_SOFT, 4, 909, 0, gameOverNotes});
    // Stage 16: ominous.
    s.push_back({"kv_mu10.ogg", 132, 53, HARMONIC, {0, 5, 3, 4}, 16, true, 0, 3, 2, true, true, LEAD, 5, 1010, 0.55f});
    // The final boss.
    s.push_back({"kv_mu11.ogg", 162, 50, HARMONIC, {0, 1, 5, 4, 0, 1, 3, 4}, 16, true, 0, 4, 3, true, true, LEAD, 5, 1111, 0.8f});
    return s;
}

// Stereo VBR at quality 0.3. The three header packets are flushed onto pages of their own before
// any audio, and the whole stream is built in memory before one write.
bool encodeOgg(const std::string& path, const StereoBuffer& audio, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, SAMPLE_RATE, 0.3f) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Korvath");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);
    std::vector<uint8_t> out;
    auto append = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) append(page);
    const size_t chunk = 1024;
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        // done never exceeds the frame count, so this difference cannot wrap. Once every frame is
        // fed, writing 0 marks the end of the stream.
        size_t n = std::min(chunk, audio.frames() - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** in = vorbis_analysis_buffer(&dsp, int(n));
            // Channel 0 takes left and channel 1 takes right, copied as planar floats.
            std::memcpy(in[0], audio.left.data() + done, n * sizeof(float));
            std::memcpy(in[1], audio.right.data() + done, n * sizeof(float));
            vorbis_analysis_wrote(&dsp, int(n));
            done += n;
        }
        // Each block is analysed, then passed through bitrate management, which hands back the
        // packets. The loop ends when a page carrying the end-of-stream flag comes out.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    append(page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }
    // The encoder state is released in reverse order of creation.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return writeFile(path, out);
}

bool makeTrack(const std::string& folder, const Song& song, int index) {
    StereoBuffer audio = render(song, song.written ? song.written() : compose(song));
    // A fixed base plus the index gives each track its own serial, the same on every run.
    return encodeOgg(folder + "/" + song.file, audio, 0x4B560100 + index);
}

}  // namespace

// The tracks are rendered in batches of four threads, and each batch is joined before the next
// begins. One failed track does not stop the others; the result is true only if every track
// succeeded.
bool writeMusicTracks(const std::string& folder) {
    std::vector<Song> list = songs();
    // char rather than bool, so that each thread writes a separate byte and not a packed bit.
    std::vector<char> results(list.size(), 0);
    // The tracks are independent, so they are made side by side.
    std::vector<std::thread> workers;
    const size_t parallel = 4;
    for (size_t first = 0; first < list.size(); first += parallel) {
        workers.clear();
        for (size_t i = first; i < std::min(list.size(), first + parallel); ++i)
            workers.emplace_back([&, i] { results[i] = makeTrack(folder, list[i], int(i)) ? 1 : 0; });
        for (std::thread& t : workers) t.join();
    }
    return std::all_of(results.begin(), results.end(), [](char r) { return r != 0; });
}
