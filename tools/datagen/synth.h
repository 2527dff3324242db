// The small synthesiser behind the sound effects and the music: band-limited
// oscillators, envelopes, a filter and noise, all deterministic.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

constexpr int SAMPLE_RATE = 44100;
constexpr float TWO_PI = 6.28318530718f;

inline float midiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// PolyBLEP correction: keeps the edges of saw and pulse waves from aliasing
// into harsh whistles.
inline float polyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

struct Oscillator {
    float phase = 0;
    float saw(float hz) {
        float dt = hz / SAMPLE_RATE;
        float v = 2.0f * phase - 1.0f - polyBlep(phase, dt);
        advance(dt);
        return v;
    }
    float pulse(float hz, float duty) {
        float dt = hz / SAMPLE_RATE;
        float v = phase < duty ? 1.0f : -1.0f;
        v += polyBlep(phase, dt);
        float shifted = phase + (1.0f - duty);
        if (shifted >= 1.0f) shifted -= 1.0f;
        v -= polyBlep(shifted, dt);
        advance(dt);
        return v;
    }
    float triangle(float hz) {
        float dt = hz / SAMPLE_RATE;
        float v = phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        advance(dt);
        return v;
    }
    float sine(float hz) {
        float v = std::sin(TWO_PI * phase);
        advance(hz / SAMPLE_RATE);
        return v;
    }
    void advance(float dt) {
        phase += dt;
        while (phase >= 1.0f) phase -= 1.0f;
    }
};

// Chamberlin state-variable low-pass filter.
struct LowPass {
    float low = 0, band = 0;
    float run(float in, float cutoffHz, float resonance = 0.5f) {
        float f = 2.0f * std::sin(3.14159265f * std::fmin(cutoffHz, SAMPLE_RATE / 6.0f) / SAMPLE_RATE);
        float q = 1.0f / (0.5f + resonance * 4.0f);
        low += f * band;
        float high = in - low - q * band;
        band += f * high;
        return low;
    }
};

struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1) {}
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state & 0xFFFFFF) / 8388608.0f - 1.0f;
    }
};

// Attack, decay to sustain, release after `hold` seconds; 0 once finished.
inline float adsr(float t, float attack, float decay, float sustain, float hold, float release) {
    if (t < 0) return 0;
    auto held = [&](float at) {
        if (at < attack) return at / attack;
        if (at < attack + decay) return 1.0f - (1.0f - sustain) * (at - attack) / decay;
        return sustain;
    };
    if (t <= hold) return held(t);
    // The release fades from wherever the note stood when it was let go.
    float r = (t - hold) / release;
    if (r >= 1.0f) return 0;
    return held(hold) * (1.0f - r);
}

// Stereo float samples, one array per channel.
struct StereoBuffer {
    std::vector<float> left, right;
    explicit StereoBuffer(size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    size_t frames() const { return left.size(); }
};

// Mixes a mono sample into frame i, panned from -1 (left) to 1 (right);
// frames past the end are dropped.
inline void addMono(StereoBuffer& b, size_t i, float v, float pan = 0.0f) {
    if (i >= b.frames()) return;
    b.left[i] += v * (1.0f - std::max(0.0f, pan));
    b.right[i] += v * (1.0f + std::min(0.0f, pan));
}

// The largest sample magnitude on either channel, never quite 0.
inline float loudestSample(const StereoBuffer& b) {
    float loudest = 1e-6f;
    for (size_t i = 0; i < b.frames(); ++i) loudest = std::max({loudest, std::abs(b.left[i]), std::abs(b.right[i])});
    return loudest;
}

bool writeWav(const std::string& path, const StereoBuffer& buffer);
// Scales the buffer so that its loudest sample is `peak`, through a soft
// limiter that rounds off the rare spikes.
void normalise(StereoBuffer& buffer, float peak);
