// The nine sound effects, 16-bit stereo PCM at 44.1 kHz. The shot volley
// repeats every five frames, so it is short and soft; the others are short
// and clear enough to be heard over the music.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "datagen.h"
#include "synth.h"

namespace {

// Synthesises the effects into stereo float buffers and writes each one as a 16-bit stereo PCM WAV
// file. Each generator sizes a buffer with seconds, then mixes oscillator, noise and low-pass
// output into it one sample at a time, either directly or through chime. Every generator ends with
// normalise, which scales the buffer to a target peak, soft-limits it with tanh and fades out the
// tail. writeSoundEffects builds all nine buffers first and then writes them as numbered files.
// writeWav turns samples into PCM through toPcm, which clamps to [-1, 1] before scaling by 32767.
int16_t toPcm(float v) { return int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// Truncates toward zero, so 0.075 s at 44.1 kHz gives 3307 frames, not 3308.
StereoBuffer seconds(float s) { return StereoBuffer(size_t(s * SAMPLE_RATE)); }

// A note of a soft square-ish tone with a quick attack and exponential decay.
void chime(StereoBuffer& b, float start, float length, float note, float volume, float pan = 0.0f,
           float duty = 0.5f) {
    Oscillator a, c;
    LowPass lp;
    // The oscillators and filter are fresh on each call, so notes never share phase or filter
    // state.
    size_t from = size_t(start * SAMPLE_RATE), count = size_t(length * SAMPLE_RATE);
    float hz = midiToHz(note);
    for (size_t k = 0; k < count; ++k) {
        float t = float(k) / SAMPLE_RATE;
        // The attack is linear over 4 ms. The decay rate is scaled by length, so every note ends
        // at e^-5 (about 0.7%) of full level, whatever its length.
        float env = std::min(1.0f, t / 0.004f) * std::exp(-t * 5.0f / length);
        // A pulse at the note plus a sine an octave up; the weights sum to 1.
        float v = 0.6f * a.pulse(hz, duty) + 0.4f * c.sine(hz * 2.0f);
        v = lp.run(v, 5000.0f);
        addMono(b, from + k, v * env * volume, pan);
    }
}

// Shot volley: a light descending blip.
StereoBuffer shotVolley() {
    StereoBuffer b = seconds(0.075f);
    Oscillator o;
    LowPass lp;
    for (size_t i = 0; i < b.frames(); ++i) {
        float t = float(i) / SAMPLE_RATE;
        // The pitch starts at 1920 Hz and glides toward 420 Hz. By the 75 ms end it is about
        // 1500*e^-1.35+420, or 809 Hz.
        float hz = 1500.0f * std::exp(-t * 18.0f) + 420.0f;
        // After a 2 ms attack the level falls as e^-40t, down to about 5% at the end.
        float env = std::min(1.0f, t / 0.002f) * std::exp(-t * 40.0f);
        float v = lp.run(o.pulse(hz, 0.3f), 3500.0f) * env;
        addMono(b, i, v);
    }
    // The lowest target peak of the nine, because this effect repeats so often.
    normalise(b, 0.32f);
    return b;
}

StereoBuffer explosion(float length, float boomHz, float cutoff, uint32_t seed, float peak) {
    StereoBuffer b = seconds(length);
    // Separate seeds per channel keep left and right noise uncorrelated, which widens the blast.
    Noise noiseL(seed), noiseR(seed + 1);
    LowPass lpL, lpR, rumble;
    Oscillator boom;
    for (size_t i = 0; i < b.frames(); ++i) {
        float t = float(i) / SAMPLE_RATE;
        float env = std::min(1.0f, t / 0.003f) * std::exp(-t * 4.5f / length);
        // The cutoff closes over the length. For the 3500 Hz blast it falls from 3700 Hz to about
        // 374 Hz.
        float cut = cutoff * std::exp(-t * 3.0f / length) + 200.0f;
        float nl = lpL.run(noiseL.next(), cut, 0.2f);
        float nr = lpR.run(noiseR.next(), cut, 0.2f);
        // This draws a second value from noiseL each frame. Its low-passed rumble is shared by
        // both channels.
        float low = rumble.run(noiseL.next(), 180.0f, 0.3f) * 2.5f;
        // The boom falls in pitch as e^-2t. For the long blast that is from 95 Hz to about 30 Hz,
        // under its own decay.
        float b0 = boom.sine(boomHz * std::exp(-t * 2.0f) + 25.0f) * std::exp(-t * 7.0f / length);
        // The boom is added outside env, so only its own decay shapes it.
        b.left[i] += (nl + low) * env + b0 * 0.8f;
        b.right[i] += (nr + low) * env + b0 * 0.8f;
    }
    normalise(b, peak);
    return b;
}

// A hit that does not destroy: a short metallic tick.
StereoBuffer hit() {
    StereoBuffer b = seconds(0.09f);
    Oscillator a, c;
    Noise noise(9);
    LowPass lp;
    for (size_t i = 0; i < b.frames(); ++i) {
        float t = float(i) / SAMPLE_RATE;
        float env = std::exp(-t * 55.0f);
        // 1870/1250 is about 1.5, which is not a whole-number ratio, so the pair rings metallic.
        // The noise decays at e^-150t, so it only adds the click at the onset.
        float v = 0.5f * a.sine(1250.0f) + 0.35f * c.sine(1870.0f) + 0.4f * lp.run(noise.next(), 4000.0f) * std::exp(-t * 150.0f);
        addMono(b, i, v * env);
    }
    normalise(b, 0.4f);
    return b;
}

StereoBuffer formationBonus() {
    StereoBuffer b = seconds(0.45f);
    const float notes[3] = {76, 81, 88};
    // Notes start 60 ms apart, and each length runs to the buffer's end. For example, the third
    // note starts at 0.12 s with length 0.33 s. The notes pan right, left, right.
    for (int i = 0; i < 3; ++i) chime(b, 0.06f * i, 0.45f - 0.06f * i, notes[i], 0.5f, i == 1 ? -0.3f : 0.3f, 0.25f);
    normalise(b, 0.55f);
    return b;
}

StereoBuffer bonusPaid() {
    StereoBuffer b = seconds(0.6f);
    // A short lead-in, then a long note with a quieter, narrower-duty note layered over it. Both
    // long notes end exactly at 0.6 s.
    chime(b, 0.0f, 0.12f, 83, 0.6f, -0.2f);
    chime(b, 0.08f, 0.52f, 88, 0.6f, 0.2f);
    chime(b, 0.08f, 0.52f, 95, 0.2f, 0.0f, 0.25f);
    normalise(b, 0.55f);
    return b;
}

StereoBuffer powerUp() {
    StereoBuffer b = seconds(0.6f);
    Oscillator o, shimmer;
    LowPass lp;
    for (size_t i = 0; i < b.frames(); ++i) {
        float t = float(i) / SAMPLE_RATE;
        // The pitch rises 40 semitones a second, with a 0/4/8-semitone arpeggio stepping 30 times
        // a second. At t = 0.05, int(1.5)%3 = 1, so the note is 60+2+4 = 66.
        float note = 60.0f + t * 40.0f + 4.0f * ((int(t * 30) % 3));
        // A 10 ms attack, a hold until 0.45 s, then a linear fall that reaches zero at 0.6 s, the
        // buffer's end.
        float env = std::min(1.0f, t / 0.01f) * (t < 0.45f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.45f) / 0.15f));
        float v = lp.run(o.pulse(midiToHz(note), 0.35f), 4500.0f) * 0.7f + 0.2f * shimmer.sine(midiToHz(note + 12));
        b.left[i] += v * env;
        // The right channel's gain swings between 0.6 and 1.0 at 40 rad/s (about 6.4 Hz).
        b.right[i] += v * env * (0.8f + 0.2f * std::sin(t * 40.0f));
    }
    normalise(b, 0.5f);
    return b;
}

StereoBuffer extraLife() {
    StereoBuffer b = seconds(1.3f);
    // Each row is {start in seconds, length in seconds, MIDI note}.
    const float melody[5][3] = {{0.0f, 0.12f, 72}, {0.12f, 0.12f, 76}, {0.24f, 0.12f, 79}, {0.36f, 0.24f, 84},
                                {0.6f, 0.7f, 88}};
    for (auto& n : melody) {
        // Each note is stretched by 0.15 s so it overlaps the next. It is doubled an octave lower,
        // quieter and panned to the other side.
        chime(b, n[0], n[1] + 0.15f, n[2], 0.55f, -0.15f, 0.5f);
        chime(b, n[0], n[1] + 0.15f, n[2] - 12, 0.25f, 0.15f, 0.25f);
    }
    // Two lower notes thicken the final held note.
    chime(b, 0.6f, 0.7f, 79, 0.25f, 0.3f);
    chime(b, 0.6f, 0.7f, 76, 0.25f, -0.3f);
    normalise(b, 0.6f);
    return b;
}

StereoBuffer burstReady() {
    StereoBuffer b = seconds(0.85f);
    Oscillator o1, o2;
    LowPass lp;
    // The riser fills only the first 0.45 s; the chimes fill the rest.
    for (size_t i = 0; i < size_t(0.45f * SAMPLE_RATE); ++i) {
        float t = float(i) / SAMPLE_RATE;
        // Rises two octaves over 0.45 s, from 180 Hz to 720 Hz.
        float hz = 180.0f * std::pow(4.0f, t / 0.45f);
        float env = std::min(1.0f, t / 0.05f) * 0.6f;
        // The 1% detune between the two saws makes them beat. The filter opens from 600 Hz to 5600
        // Hz as the pitch climbs.
        float v = lp.run(o1.saw(hz) + o2.saw(hz * 1.01f), 600.0f + 5000.0f * t / 0.45f, 0.6f) * env;
        addMono(b, i, v * 0.5f);
    }
    // The chimes start just before the riser ends, and their lengths bring both to the 0.85 s end.
    chime(b, 0.42f, 0.43f, 91, 0.6f, -0.2f, 0.25f);
    chime(b, 0.46f, 0.39f, 96, 0.5f, 0.2f, 0.5f);
    normalise(b, 0.55f);
    return b;
}

}  // namespace

bool writeWav(const std::string& path, const StereoBuffer& buffer) {
    std::vector<uint8_t> out;
    // Four bytes per frame: two channels of two bytes each.
    uint32_t dataBytes = uint32_t(buffer.frames() * 4);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after these eight bytes: 36 header bytes plus the data.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // A 16-byte fmt chunk: format 1 (PCM), 2 channels, the sample rate, a byte rate of rate*4, a
    // block align of 4 and 16 bits per sample.
    put32(out, 16);
    put16(out, 1);
    put16(out, 2);
    put32(out, SAMPLE_RATE);
    put32(out, SAMPLE_RATE * 4);
    put16(out, 4);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    // Samples are interleaved, left then right, in each frame.
    for (size_t i = 0; i < buffer.frames(); ++i) {
        put16(out, uint16_t(toPcm(buffer.left[i])));
        put16(out, uint16_t(toPcm(buffer.right[i])));
    }
    return writeFile(path, out);
}

void normalise(StereoBuffer& buffer, float peak) {
    // Aim a little above the peak and let the limiter round the top off.
    float gain = peak * 1.15f / loudestSample(buffer);
    // The output never exceeds peak in magnitude and is near-linear for small values. With the
    // 1.15 gain, the loudest sample lands at peak*tanh(1.15), about 0.82*peak.
    auto limit = [peak](float v) { return peak * std::tanh(v / peak); };
    for (size_t i = 0; i < buffer.frames(); ++i) {
        buffer.left[i] = limit(buffer.left[i] * gain);
        buffer.right[i] = limit(buffer.right[i] * gain);
    }
    // Every effect ends in silence, without a click.
    size_t fade = std::min<size_t>(buffer.frames(), SAMPLE_RATE / 200);
    for (size_t k = 0; k < fade; ++k) {
        // At k = 0, on the last frame, g is 0, so the very last sample is exactly zero.
        float g = float(k) / fade;
        buffer.left[buffer.frames() - 1 - k] *= g;
        buffer.right[buffer.frames() - 1 - k] *= g;
    }
}

bool writeSoundEffects(const std::string& folder) {
    // Array order sets the file numbers: se01 is the shot volley, se02 the long explosion and se03
    // the short one.
    StereoBuffer effects[9] = {shotVolley(),     explosion(1.3f, 70.0f, 3500.0f, 21, 0.8f),
                               explosion(0.4f, 110.0f, 5000.0f, 33, 0.55f),
                               hit(),            formationBonus(),
                               bonusPaid(),      powerUp(),
                               extraLife(),      burstReady()};
    bool ok = true;
    for (int i = 0; i < 9; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/kv_se%02d.wav", i + 1);
        // The call comes before && ok, so every file is still attempted after an earlier failure.
        ok = writeWav(folder + name, effects[i]) && ok;
    }
    return ok;
}
