// Sounds decoded wholly at load time, their voices and the mixer.
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/core/core.h"

namespace {

constexpr int MAX_VOICES = 8;
// Sample rates a sound file may have. A rate outside these comes from a
// damaged header: a few hertz would stretch a small file into days of sound,
// and millions overflow SDL's resampler.
constexpr int MIN_FILE_RATE = 1000;
constexpr int MAX_FILE_RATE = 768000;
constexpr int MAX_FILE_CHANNELS = 8;
// The longest sound the game holds. Its tracks last half a minute; a stream
// that claims or decodes to more is damaged or forged, and would otherwise
// take memory without end.
constexpr long long MAX_SOUND_SECONDS = 120;

struct Voice {
    bool playing = false;
    size_t position = 0;  // in stereo frames
};

struct StoredSound {
    std::shared_ptr<const std::vector<int16_t>> pcm;  // interleaved stereo S16
    int voiceCount = 3;
    int nextVoice = 0;
    Voice voices[MAX_VOICES];
};

// The audio thread mixes while the game thread starts and stops voices.
std::mutex soundMutex;
std::vector<StoredSound> sounds;

// Music tracks are decoded side by side, one thread each, while loading goes
// on; everything is in place before the first frame is shown or any sound is
// used. Only the game thread touches this list. A program that ends while
// tracks are still being decoded waits for them.
struct DecoderThreads {
    std::vector<std::thread> running;
    void joinAll() {
        for (std::thread& decoder : running)
            if (decoder.joinable()) decoder.join();
        running.clear();
    }
    ~DecoderThreads() { joinAll(); }
};
DecoderThreads decoders;

void finishDecoding() { decoders.joinAll(); }

// Runs samples through one SDL audio stream; false on any failure.
bool runStream(SDL_AudioFormat format, int channels, int rate, int outRate, const uint8_t* data, size_t bytes,
               size_t paddingBytes, std::vector<int16_t>& out) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, MIX_CHANNELS, outRate);
    if (stream == nullptr) return false;
    bool ok = true;
    // Fed in pieces: SDL_AudioStreamPut takes an int length.
    const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    const size_t piece = (size_t{1} << 20) - (size_t{1} << 20) % frameBytes;
    for (size_t done = 0; ok && done < bytes;) {
        size_t n = std::min(piece, bytes - done);
        ok = SDL_AudioStreamPut(stream, data + done, static_cast<int>(n)) == 0;
        done += n;
    }
    std::vector<uint8_t> silence(paddingBytes, 0);
    if (ok && paddingBytes > 0) ok = SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(paddingBytes)) == 0;
    if (ok) ok = SDL_AudioStreamFlush(stream) == 0;
    out.clear();
    int16_t got16[4096];
    while (ok) {
        int got = SDL_AudioStreamGet(stream, got16, sizeof got16);
        if (got < 0) ok = false;
        if (got <= 0) break;
        out.insert(out.end(), got16, got16 + got / static_cast<int>(sizeof(int16_t)));
    }
    SDL_FreeAudioStream(stream);
    return ok;
}

// Converts raw samples of any SDL format to the mixer's format: first to
// 16-bit stereo at the file's own rate, then to the mixer's rate. SDL's
// resampler holds back the last stretch of a stream even when flushed, so
// the second pass is fed trailing silence and cut to the exact length.
bool convertToMixFormat(SDL_AudioFormat format, int channels, int rate, const uint8_t* data, size_t bytes,
                        std::vector<int16_t>& out) {
    if (channels <= 0 || channels > MAX_FILE_CHANNELS || rate < MIN_FILE_RATE || rate > MAX_FILE_RATE) return false;
    std::vector<int16_t> stereo;
    if (!runStream(format, channels, rate, rate, data, bytes, 0, stereo)) return false;
    if (rate == MIX_RATE) {
        out = std::move(stereo);
    } else {
        const size_t frames = stereo.size() / MIX_CHANNELS;
        const size_t padding = static_cast<size_t>(rate) / 2 * MIX_CHANNELS * sizeof(int16_t);
        if (!runStream(AUDIO_S16SYS, MIX_CHANNELS, rate, MIX_RATE, reinterpret_cast<const uint8_t*>(stereo.data()),
                       stereo.size() * sizeof(int16_t), padding, out))
            return false;
        const size_t wanted = static_cast<size_t>((static_cast<unsigned long long>(frames) * MIX_RATE + rate / 2) / rate);
        out.resize(wanted * MIX_CHANNELS, 0);
    }
    out.resize(out.size() - out.size() % MIX_CHANNELS);
    return true;
}

bool decodeWav(std::FILE* file, std::vector<int16_t>& out) {
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (stream == nullptr) {
        std::fclose(file);
        return false;
    }
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(stream, 1, &spec, &data, &length) == nullptr) return false;
    bool ok = false;
    try {
        ok = convertToMixFormat(spec.format, spec.channels, spec.freq, data, length, out);
    } catch (const std::bad_alloc&) {
        out.clear();
    }
    SDL_FreeWAV(data);
    return ok;
}

// Opens an Ogg Vorbis stream and reads its headers; nullptr, with the reason
// in `why`, when it is not one the game can play. The stream's own claim of
// its length is not trusted beyond the bound: decoding checks it again.
OggVorbis_File* openOgg(std::FILE* stream, const char** why) {
    auto* file = new OggVorbis_File;
    if (ov_open_callbacks(stream, file, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        std::fclose(stream);
        delete file;
        *why = "not an Ogg Vorbis stream";
        return nullptr;
    }
    vorbis_info* info = ov_info(file, -1);
    const char* refused = nullptr;
    if (info == nullptr || info->channels <= 0 || info->channels > MAX_FILE_CHANNELS || info->rate < MIN_FILE_RATE ||
        info->rate > MAX_FILE_RATE)
        refused = "not a sound format the game can play";
    else if (ov_pcm_total(file, -1) > MAX_SOUND_SECONDS * info->rate)
        refused = "longer than the game can hold";
    if (refused != nullptr) {
        ov_clear(file);
        delete file;
        *why = refused;
        return nullptr;
    }
    return file;
}

// Decodes the whole stream of an opened file into raw samples at its own
// rate. A stream that breaks off keeps what was decoded before the break;
// one that runs on beyond the bound is refused whole.
bool decodeOggSamples(OggVorbis_File* file, std::vector<int16_t>& raw) {
    vorbis_info* info = ov_info(file, -1);
    const int channels = info->channels;
    const long rate = info->rate;
    const size_t limit = static_cast<size_t>(MAX_SOUND_SECONDS * rate) * channels;
    // The length the stream claims only helps to set memory aside.
    const ogg_int64_t claimed = ov_pcm_total(file, -1);
    if (claimed > 0) raw.reserve(std::min(static_cast<size_t>(claimed) * channels, limit));
    int16_t buffer[8192];
    int section = 0;
    for (;;) {
        long got = ov_read(file, reinterpret_cast<char*>(buffer), sizeof buffer,
                           SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
        if (got == OV_HOLE) continue;  // a gap in the stream: decoding goes on
        if (got <= 0) break;
        // Chained streams may change format; this game's tracks do not.
        vorbis_info* now = ov_info(file, section);
        if (now == nullptr || now->channels != channels || now->rate != rate) break;
        const size_t samples = static_cast<size_t>(got) / sizeof(int16_t);
        if (raw.size() + samples > limit) return false;
        raw.insert(raw.end(), buffer, buffer + samples);
    }
    raw.resize(raw.size() - raw.size() % channels);
    return true;
}

// Decodes an opened file whole into the mixer's format and closes it. Any
// failure, running out of memory included, leaves the sound silent and tells
// the player; nothing escapes to the decoder thread.
std::vector<int16_t> decodeOggBody(OggVorbis_File* file, const std::string& path) {
    const int channels = ov_info(file, -1)->channels;
    const int rate = static_cast<int>(ov_info(file, -1)->rate);
    std::vector<int16_t> out;
    const char* why = nullptr;
    try {
        std::vector<int16_t> raw;
        if (!decodeOggSamples(file, raw)) {
            why = "longer than the game can hold";
        } else if (channels == MIX_CHANNELS && rate == MIX_RATE) {
            out = std::move(raw);  // already in the mixer's format
        } else if (!convertToMixFormat(AUDIO_S16SYS, channels, rate, reinterpret_cast<const uint8_t*>(raw.data()),
                                       raw.size() * sizeof(int16_t), out)) {
            out.clear();
            why = "cannot be converted";
        }
    } catch (const std::exception&) {
        out = std::vector<int16_t>();
        why = "out of memory";
    }
    ov_clear(file);
    delete file;
    if (why != nullptr) coreReportLoadFailure(path, why);
    return out;
}

void storeDecoded(int handle, std::vector<int16_t>&& pcm, const std::string& path) {
    if (pcm.empty()) return;  // the sound keeps its empty samples: silent
    try {
        auto shared = std::make_shared<const std::vector<int16_t>>(std::move(pcm));
        std::lock_guard<std::mutex> lock(soundMutex);
        sounds[handle].pcm = std::move(shared);
    } catch (const std::bad_alloc&) {
        coreReportLoadFailure(path, "out of memory");
    }
}

bool validSound(int handle) { return handle >= 0 && handle < static_cast<int>(sounds.size()); }

}  // namespace

int LoadSoundFile(const char* path, int buffers, int reserved) {
    int handle = -1;
    if (path != nullptr) {
        const std::string resolved = ResolveDataPath(path);
        const char* why = nullptr;
        std::vector<int16_t> pcm;
        OggVorbis_File* ogg = nullptr;
        bool ok = false;
        if (std::FILE* file = coreOpenRegularFile(resolved, &why)) {
            char head[4] = {};
            const bool headRead = std::fread(head, 1, sizeof head, file) == sizeof head;
            std::rewind(file);
            if (headRead && std::memcmp(head, "OggS", 4) == 0) {
                ok = (ogg = openOgg(file, &why)) != nullptr;
            } else if (headRead && std::memcmp(head, "RIFF", 4) == 0) {
                ok = decodeWav(file, pcm);
                if (!ok) why = "not a wave sound the game can play";
            } else {
                std::fclose(file);
                why = "neither an Ogg Vorbis nor a wave sound";
            }
        }
        if (ok) {
            try {
                StoredSound sound;
                sound.pcm = std::make_shared<const std::vector<int16_t>>(std::move(pcm));
                sound.voiceCount = std::clamp(buffers, 1, MAX_VOICES);
                std::lock_guard<std::mutex> lock(soundMutex);
                sounds.push_back(std::move(sound));
                handle = static_cast<int>(sounds.size()) - 1;
            } catch (const std::bad_alloc&) {
                ok = false;
                why = "out of memory";
                if (ogg != nullptr) {
                    ov_clear(ogg);
                    delete ogg;
                    ogg = nullptr;
                }
            }
        }
        if (ogg != nullptr) {
            try {
                decoders.running.emplace_back(
                    [handle, ogg, resolved] { storeDecoded(handle, decodeOggBody(ogg, resolved), resolved); });
            } catch (const std::exception&) {
                storeDecoded(handle, decodeOggBody(ogg, resolved), resolved);  // no thread to spare: decode here
            }
        }
        if (!ok) coreReportLoadFailure(resolved, why);
    }
    coreLogCall(KitOp::LoadSoundFile, handle, buffers, reserved, 0, 0, 0, 0, path);
    return handle;
}

void coreFinishLoading() { finishDecoding(); }

int StartSound(int handle, int playType, int fromStart) {
    finishDecoding();
    int result = -1;
    {
        std::lock_guard<std::mutex> lock(soundMutex);
        if (validSound(handle)) {
            // The next voice in turn: a start beyond the voice count restarts
            // the oldest one.
            // A sound without samples (a track that decoded to nothing) is
            // over as soon as it starts: no voice is taken.
            StoredSound& sound = sounds[handle];
            if (!sound.pcm->empty()) {
                Voice& voice = sound.voices[sound.nextVoice];
                sound.nextVoice = (sound.nextVoice + 1) % sound.voiceCount;
                voice.playing = true;
                voice.position = 0;
            }
            result = 0;
        }
    }
    coreLogCall(KitOp::StartSound, result, handle, playType, fromStart);
    return result;
}

int IsSoundPlaying(int handle) {
    finishDecoding();
    int result = 0;
    {
        std::lock_guard<std::mutex> lock(soundMutex);
        if (validSound(handle))
            for (int i = 0; i < sounds[handle].voiceCount; ++i)
                if (sounds[handle].voices[i].playing) result = 1;
    }
    coreLogCall(KitOp::IsSoundPlaying, result, handle);
    return result;
}

int StopSound(int handle) {
    finishDecoding();
    int result = -1;
    {
        std::lock_guard<std::mutex> lock(soundMutex);
        if (validSound(handle)) {
            for (Voice& voice : sounds[handle].voices) voice = Voice{};
            result = 0;
        }
    }
    coreLogCall(KitOp::StopSound, result, handle);
    return result;
}

void coreMixVoices(int16_t* out, int frames) {
    if (frames <= 0) return;
    thread_local std::vector<int32_t> sum;
    if (out != nullptr) sum.assign(static_cast<size_t>(frames) * MIX_CHANNELS, 0);
    {
        std::lock_guard<std::mutex> lock(soundMutex);
        for (StoredSound& sound : sounds) {
            const std::vector<int16_t>& pcm = *sound.pcm;
            const size_t length = pcm.size() / MIX_CHANNELS;
            for (int v = 0; v < sound.voiceCount; ++v) {
                Voice& voice = sound.voices[v];
                if (!voice.playing) continue;
                size_t n = std::min<size_t>(frames, length - std::min(length, voice.position));
                if (out != nullptr) {
                    const int16_t* src = pcm.data() + voice.position * MIX_CHANNELS;
                    for (size_t i = 0; i < n * MIX_CHANNELS; ++i) sum[i] += src[i];
                }
                voice.position += n;
                if (voice.position >= length) voice = Voice{};
            }
        }
    }
    if (out != nullptr)
        for (size_t i = 0; i < sum.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(sum[i], -32768, 32767));
}

void coreAdvanceVoices(long long frames) {
    // Passed on in pieces that fit the mixer's count.
    while (frames > 0) {
        const int step = static_cast<int>(std::min<long long>(frames, 1 << 30));
        coreMixVoices(nullptr, step);
        frames -= step;
    }
}

int coreVoicesPlaying(int handle) {
    finishDecoding();
    std::lock_guard<std::mutex> lock(soundMutex);
    if (!validSound(handle)) return 0;
    int playing = 0;
    for (int i = 0; i < sounds[handle].voiceCount; ++i) playing += sounds[handle].voices[i].playing ? 1 : 0;
    return playing;
}

int coreSoundCount() {
    finishDecoding();
    std::lock_guard<std::mutex> lock(soundMutex);
    return static_cast<int>(sounds.size());
}

void coreReleaseAllSounds() {
    finishDecoding();
    std::lock_guard<std::mutex> lock(soundMutex);
    sounds.clear();
    sounds.shrink_to_fit();
}
