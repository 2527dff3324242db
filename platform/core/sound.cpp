// Sounds decoded wholly at load time, their voices and the mixer.
#include <SDL.h>
#include <malloc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/core.h"
#include "platform/core/track_check.h"

namespace {

constexpr int MAX_VOICES = 8;
// Sample rates a sound file may have. A rate outside these comes from a
// damaged header: a few hertz would stretch a small file into days of sound,
// and millions overflow SDL's resampler.
constexpr int MIN_FILE_RATE = 1000;
constexpr int MAX_FILE_RATE = 768000;
constexpr int MAX_FILE_CHANNELS = 8;
// The longest sound the game holds, in the mixer's frames. Its tracks last
// half a minute; a sound that claims or decodes to more is damaged or forged,
// and would otherwise take memory without end. Lengths are counted as the
// mixer will hold them, whatever the file's own rate and channels, and
// before any conversion: a few kilobytes at a low rate make hours.
constexpr long long MAX_SOUND_FRAMES = 120LL * MIX_RATE;
// The most a sound may cost to decode and convert, in the file's own samples
// (its frames times its channels): as many as the longest sound holds in
// stereo at 48 kHz, so that any stereo track at 48 kHz or below loads for as
// long as the game holds it. At a high rate with many channels a sound of a
// permitted length would otherwise cost the game sixty-four times the work
// of a stereo track.
constexpr long long MAX_SOURCE_SAMPLES = 120LL * 48000 * MIX_CHANNELS;

constexpr const char* UNPLAYABLE = "not a sound format the game can play";
constexpr const char* TOO_LONG = "longer than the game can hold";
constexpr const char* TOO_COSTLY = "too long for its rate and channels";
constexpr const char* NO_ROOM = "no room left for more sounds";

// How many mixer frames `frames` frames of a source at `rate` make. A
// forged length beyond any sound's is counted as the largest number, never
// wrapped round.
long long mixFramesOf(long long frames, long long rate) {
    if (frames > (LLONG_MAX - rate / 2) / MIX_RATE) return LLONG_MAX;
    return (frames * MIX_RATE + rate / 2) / rate;
}

// The one check of what a sound file may be: `channels` and `rate` from its
// header, and `frames` of its own so far (claimed or decoded). nullptr when
// the game may hold it, else why not.
const char* refusalOf(long long channels, long long rate, long long frames) {
    if (channels <= 0 || channels > MAX_FILE_CHANNELS || rate < MIN_FILE_RATE || rate > MAX_FILE_RATE)
        return UNPLAYABLE;
    if (mixFramesOf(frames, rate) > MAX_SOUND_FRAMES) return TOO_LONG;
    if (frames > MAX_SOURCE_SAMPLES / channels) return TOO_COSTLY;
    return nullptr;
}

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
// Mixer samples held by every sound, and set aside for tracks still being
// decoded; never above CORE_SOUND_SAMPLE_BUDGET. Under soundMutex.
long long samplesHeld = 0;

// Mixer samples set aside from the budget for one sound while it is loaded.
// What the sound does not keep goes back when the reservation goes out of
// scope, on every path: a failure anywhere cannot leave budget taken.
struct BudgetReservation {
    long long samples = 0;

    BudgetReservation() = default;
    BudgetReservation(BudgetReservation&& other) noexcept : samples(std::exchange(other.samples, 0)) {}
    BudgetReservation(const BudgetReservation&) = delete;
    BudgetReservation& operator=(const BudgetReservation&) = delete;
    BudgetReservation& operator=(BudgetReservation&&) = delete;
    ~BudgetReservation() {
        if (samples == 0) return;
        std::lock_guard<std::mutex> lock(soundMutex);
        samplesHeld -= samples;
    }

    // Sets aside enough for `total` samples in all; false, with nothing
    // more taken, when there is no room.
    bool growTo(long long total) {
        if (total <= samples) return true;
        std::lock_guard<std::mutex> lock(soundMutex);
        if (total - samples > CORE_SOUND_SAMPLE_BUDGET - samplesHeld) return false;
        samplesHeld += total - samples;
        samples = total;
        return true;
    }

    // The sound is stored holding `kept` samples: those stay taken until the
    // sounds are released; the rest goes back.
    void keep(long long kept) { samples -= std::min(samples, kept); }
};

// Converts raw samples of any SDL format to the mixer's format piece by
// piece, so that only the converted sound is ever held whole: first to
// 16-bit stereo at the source's own rate, then to the mixer's rate. SDL's
// resampler holds back the last stretch of a stream even when flushed, so at
// the end the second stage is fed trailing silence and the sound is cut to
// its exact length.
struct MixConverter {
    SDL_AudioStream* toStereo = nullptr;
    SDL_AudioStream* toMixRate = nullptr;  // none at the mixer's own rate
    int rate = 0;
    size_t frameBytes = 0;  // of the source
    size_t stereoFrames = 0;  // at the source's rate, so far
    // Once the length is known, output beyond keptFrames is the padding's;
    // until then everything is kept.
    bool lengthKnown = false;
    size_t keptFrames = 0;
    std::vector<int16_t>* out = nullptr;

    MixConverter() = default;
    MixConverter(const MixConverter&) = delete;
    MixConverter& operator=(const MixConverter&) = delete;
    ~MixConverter() {
        if (toStereo != nullptr) SDL_FreeAudioStream(toStereo);
        if (toMixRate != nullptr) SDL_FreeAudioStream(toMixRate);
    }
};

// For a source that refusalOf lets through.
bool openConverter(MixConverter& converter, SDL_AudioFormat format, int channels, int rate,
                   std::vector<int16_t>& out) {
    converter.rate = rate;
    converter.frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * static_cast<size_t>(channels);
    converter.out = &out;
    if (converter.frameBytes == 0) return false;
    converter.toStereo =
        SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, MIX_CHANNELS, rate);
    if (converter.toStereo == nullptr) return false;
    if (rate != MIX_RATE) {
        converter.toMixRate =
            SDL_NewAudioStream(AUDIO_S16SYS, MIX_CHANNELS, rate, AUDIO_S16SYS, MIX_CHANNELS, MIX_RATE);
        if (converter.toMixRate == nullptr) return false;
    }
    return true;
}

// Adds converted samples to the output. Once the length is known, what
// comes beyond it is the padding's and is dropped as it comes, never held.
void keep(MixConverter& converter, const int16_t* samples, size_t count) {
    if (converter.lengthKnown) {
        const size_t kept = converter.keptFrames * MIX_CHANNELS;
        count = std::min(count, kept - std::min(kept, converter.out->size()));
    }
    converter.out->insert(converter.out->end(), samples, samples + count);
}

// Hands everything `stream` has ready to `use(samples, bytes)`, a piece at
// a time; false when the stream or `use` fails.
template <typename Use>
bool drainStream(SDL_AudioStream* stream, Use use) {
    int16_t got16[4096];
    for (;;) {
        const int got = SDL_AudioStreamGet(stream, got16, sizeof got16);
        if (got < 0) return false;
        if (got == 0) return true;
        if (!use(got16, got)) return false;
    }
}

// Moves what the second stage has ready into the output.
bool collectMixRate(MixConverter& converter) {
    return drainStream(converter.toMixRate, [&](const int16_t* samples, int bytes) {
        keep(converter, samples, static_cast<size_t>(bytes) / sizeof(int16_t));
        return true;
    });
}

// Moves what the first stage has ready on, to the second stage or straight
// into the output.
bool passStereo(MixConverter& converter) {
    return drainStream(converter.toStereo, [&](const int16_t* samples, int bytes) {
        converter.stereoFrames += static_cast<size_t>(bytes) / (MIX_CHANNELS * sizeof(int16_t));
        if (converter.toMixRate == nullptr) {
            keep(converter, samples, static_cast<size_t>(bytes) / sizeof(int16_t));
            return true;
        }
        return SDL_AudioStreamPut(converter.toMixRate, samples, bytes) == 0 && collectMixRate(converter);
    });
}

// Converts whole frames of the source; a frame cut short at the end is left.
bool convertPiece(MixConverter& converter, const uint8_t* data, size_t bytes) {
    // Fed in pieces of whole frames: SDL_AudioStreamPut takes an int length.
    const size_t piece = (size_t{1} << 20) - (size_t{1} << 20) % converter.frameBytes;
    bytes -= bytes % converter.frameBytes;
    for (size_t done = 0; done < bytes;) {
        const size_t n = std::min(piece, bytes - done);
        if (SDL_AudioStreamPut(converter.toStereo, data + done, static_cast<int>(n)) != 0 || !passStereo(converter))
            return false;
        done += n;
    }
    return true;
}

bool finishConversion(MixConverter& converter) {
    if (SDL_AudioStreamFlush(converter.toStereo) != 0 || !passStereo(converter)) return false;
    std::vector<int16_t>& out = *converter.out;
    if (converter.toMixRate != nullptr) {
        const size_t wanted =
            static_cast<size_t>(mixFramesOf(static_cast<long long>(converter.stereoFrames), converter.rate));
        converter.lengthKnown = true;
        converter.keptFrames = wanted;
        const size_t paddingBytes = static_cast<size_t>(converter.rate) / 2 * MIX_CHANNELS * sizeof(int16_t);
        const std::vector<uint8_t> silence(paddingBytes, 0);
        if (SDL_AudioStreamPut(converter.toMixRate, silence.data(), static_cast<int>(silence.size())) != 0 ||
            SDL_AudioStreamFlush(converter.toMixRate) != 0 || !collectMixRate(converter))
            return false;
        // keep() has already dropped what the padding gave beyond the
        // length, as it came, which bounds the memory: this only fills a
        // resampler that gave back less than the length.
        out.resize(wanted * MIX_CHANNELS, 0);
    }
    out.resize(out.size() - out.size() % MIX_CHANNELS);
    return true;
}

// Decodes a wave file whole into the mixer's format and closes it; false
// with the reason in `why`. It is checked, and its length set aside from the
// budget in `reservation`, before it is converted.
bool decodeWav(std::FILE* file, std::vector<int16_t>& out, BudgetReservation& reservation, const char** why) {
    *why = "not a wave sound the game can play";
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
    const long long frameBytes = static_cast<long long>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes > 0) {
        const long long frames = length / frameBytes;
        if (const char* refused = refusalOf(spec.channels, spec.freq, frames)) {
            *why = refused;
        } else if (!reservation.growTo(mixFramesOf(frames, spec.freq) * MIX_CHANNELS)) {
            *why = NO_ROOM;
        } else {
            try {
                out.reserve(static_cast<size_t>(reservation.samples));
                MixConverter converter;
                ok = openConverter(converter, spec.format, spec.channels, spec.freq, out) &&
                     convertPiece(converter, data, length) && finishConversion(converter);
            } catch (const std::bad_alloc&) {
                *why = "out of memory";
            }
        }
    }
    SDL_FreeWAV(data);
    if (ok && out.empty()) {
        ok = false;
        *why = "holds no sound";
    }
    if (!ok) out = std::vector<int16_t>();
    return ok;
}

// Opens an Ogg Vorbis stream and reads its headers; nullptr, with the reason
// in `why`, when it is not one the game can play. `claimed` is the length the
// stream claims, in mixer samples. The claim is not trusted beyond the
// bounds: decoding checks the length again.
OggVorbis_File* openOgg(std::FILE* stream, const char** why, long long* claimed) {
    auto* file = new OggVorbis_File;
    if (ov_open_callbacks(stream, file, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        std::fclose(stream);
        delete file;
        *why = "not an Ogg Vorbis stream";
        return nullptr;
    }
    // The library may leave a chain whose first link is short at its second
    // link; a track plays from its start.
    if (ov_seekable(file) != 0) ov_raw_seek(file, 0);
    vorbis_info* info = ov_info(file, -1);
    const long long total = std::max<long long>(ov_pcm_total(file, -1), 0);
    const char* refused = info == nullptr ? UNPLAYABLE : refusalOf(info->channels, info->rate, total);
    if (refused != nullptr) {
        ov_clear(file);
        delete file;
        *why = refused;
        return nullptr;
    }
    *claimed = mixFramesOf(total, info->rate) * MIX_CHANNELS;
    return file;
}

// Set when the game ends: decoders stop at their next piece, and tracks not
// yet begun are dropped, silent and unsaid.
std::atomic<bool> stopDecoding{false};

// A track to be decoded: its sound's handle, the opened stream (closed with
// the job) and what is set aside from the budget for it.
struct DecodeJob {
    int handle = -1;
    OggVorbis_File* file = nullptr;
    std::string path;
    BudgetReservation reservation;

    DecodeJob() = default;
    DecodeJob(DecodeJob&& other) noexcept
        : handle(other.handle), file(std::exchange(other.file, nullptr)), path(std::move(other.path)),
          reservation(std::move(other.reservation)) {}
    DecodeJob(const DecodeJob&) = delete;
    DecodeJob& operator=(const DecodeJob&) = delete;
    DecodeJob& operator=(DecodeJob&&) = delete;
    ~DecodeJob() {
        if (file == nullptr) return;
        ov_clear(file);
        delete file;
    }
};

// Set on each decoder thread; the game thread decodes with it clear.
thread_local bool onDecoderThread = false;

// The tests can hold every decoder thread after the first piece of its
// track, until they release it or the decoding is stopped (a minute at
// most), to see what a stop does to tracks part way through. A hold deaf to
// the stop stands in for a decoder stuck in the decoding library.
struct DecoderHold {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;       // under mutex
    bool heedsStop = true;   // under mutex
    int waiting = 0;         // decoders held now; under mutex
};
DecoderHold decoderHold;

void waitWhileHeld() {
    std::unique_lock<std::mutex> lock(decoderHold.mutex);
    if (!decoderHold.held) return;
    ++decoderHold.waiting;
    decoderHold.changed.wait_for(lock, std::chrono::minutes(1), [] {
        return !decoderHold.held || (decoderHold.heedsStop && stopDecoding);
    });
    --decoderHold.waiting;
}

// Tells every decoder to stop at its next piece, held ones included.
void announceStop() {
    stopDecoding = true;
    std::lock_guard<std::mutex> lock(decoderHold.mutex);
    decoderHold.changed.notify_all();
}

// Decodes a track whole into the mixer's format, piece by piece. Before each
// piece is converted the length so far is checked and set aside from the
// budget: what the stream claimed was set aside when it was opened, and one
// that runs on beyond its claim needs more. A stream that breaks off keeps
// what was decoded before the break; one that runs on beyond the bounds is
// refused whole. Any failure, running out of memory included, leaves the
// sound silent and tells the player. `stopped` is set when the game ended
// the decoding part way.
std::vector<int16_t> decodeOggBody(DecodeJob& job, bool* stopped) {
    OggVorbis_File* file = job.file;
    const int channels = ov_info(file, -1)->channels;
    const int rate = static_cast<int>(ov_info(file, -1)->rate);
    // Already in the mixer's format: kept as it comes.
    const bool direct = channels == MIX_CHANNELS && rate == MIX_RATE;
    std::vector<int16_t> out;
    const char* why = nullptr;
    bool damaged = false;  // decoding failed before the stream's end
    bool changed = false;  // a later chained stream has another rate or channels
    try {
        out.reserve(static_cast<size_t>(job.reservation.samples));
        MixConverter converter;
        if (!direct && !openConverter(converter, AUDIO_S16SYS, channels, rate, out)) why = "cannot be converted";
        long long frames = 0;  // at the stream's own rate
        int16_t buffer[8192];
        int section = 0;
        while (why == nullptr) {
            if (stopDecoding.load(std::memory_order_relaxed)) {
                *stopped = true;
                break;
            }
            const long got = ov_read(file, reinterpret_cast<char*>(buffer), sizeof buffer,
                                     SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
            if (got == OV_HOLE) continue;  // a gap in the stream: decoding goes on
            damaged = got < 0;
            if (got <= 0) break;
            // Chained streams may change format; this game's tracks do not.
            vorbis_info* now = ov_info(file, section);
            changed = now == nullptr || now->channels != channels || now->rate != rate;
            if (changed) break;
            const size_t samples = static_cast<size_t>(got) / sizeof(int16_t);
            if (frames == 0 && onDecoderThread) waitWhileHeld();
            frames += static_cast<long long>(samples) / channels;
            why = refusalOf(channels, rate, frames);
            if (why == nullptr && !job.reservation.growTo(mixFramesOf(frames, rate) * MIX_CHANNELS)) why = NO_ROOM;
            if (why != nullptr) break;
            if (direct) {
                out.insert(out.end(), buffer, buffer + samples);
            } else if (!convertPiece(converter, reinterpret_cast<const uint8_t*>(buffer), static_cast<size_t>(got))) {
                why = "cannot be converted";
            }
        }
        if (why == nullptr && !*stopped && !direct && !finishConversion(converter)) why = "cannot be converted";
    } catch (const std::exception&) {
        why = "out of memory";
    }
    if (why != nullptr || *stopped) out = std::vector<int16_t>();
    // The game is ending: nothing is said of a track it will never play.
    if (*stopped) return out;
    // A track that yields nothing is a failed load like any other, and one
    // that breaks off in damage or changes format plays only what came
    // before: all are said.
    if (why == nullptr && out.empty()) why = damaged ? "damaged: nothing in it can be decoded" : "holds no sound";
    else if (why == nullptr && damaged) why = "damaged part way: only what comes before plays";
    else if (why == nullptr && changed) why = "changes its rate or channels part way: only what comes before plays";
    if (why != nullptr) coreReportLoadFailure(job.path, why);
    return out;
}

// Decodes the job's track and puts it in its sound's place; the budget it
// does not keep goes back with the job. False when the game had ended the
// decoding before the track was done. Nothing escapes: a failure to say why
// a track failed (out of memory) leaves it silent and unsaid.
bool decodeTrack(DecodeJob& job) noexcept {
    if (stopDecoding.load(std::memory_order_relaxed)) return false;
    try {
        bool stopped = false;
        std::vector<int16_t> pcm = decodeOggBody(job, &stopped);
        if (stopped) return false;
        if (pcm.empty()) return true;  // the sound keeps its empty samples: silent
        const long long samples = static_cast<long long>(pcm.size());
        try {
            auto shared = std::make_shared<const std::vector<int16_t>>(std::move(pcm));
            std::lock_guard<std::mutex> lock(soundMutex);
            sounds[job.handle].pcm = std::move(shared);
            job.reservation.keep(samples);
        } catch (const std::bad_alloc&) {
            coreReportLoadFailure(job.path, "out of memory");
        }
    } catch (...) {
    }
    return true;
}

// Music tracks are decoded while loading goes on, by at most DECODER_THREADS
// threads taking them in turn, and by the game thread itself once it waits
// for them. A decoder ends when no track is waiting, and is joined when the
// next one is started or the game thread waits; the game thread starts one
// when it queues a track and fewer are running. Everything is in place
// before the first frame is shown or any sound is used. A program that ends
// while tracks are still being decoded stops them, and waits STOP_PATIENCE
// at most for the decoders to see it: one still busy after that is kept in
// the decoding library (a file it loops on), and is given up, so that the
// game can end without it.
constexpr int DECODER_THREADS = 8;
constexpr auto STOP_PATIENCE = std::chrono::milliseconds(1000);
constexpr auto WITHOUT_LIMIT = std::chrono::milliseconds::max();

// Lock order: decoders.mutex is never held while a job is decoded or ended,
// so it is never held together with soundMutex (which a job's budget takes)
// or decoderHold.mutex.
struct Decoders {
    struct Busy {
        std::thread::id thread;
        std::string path;
    };

    std::mutex mutex;
    std::condition_variable allDone;  // no decoder running
    std::deque<DecodeJob> waiting;    // under mutex
    int running = 0;                  // under mutex
    std::vector<std::thread::id> ended;  // decoders done but not joined; under mutex
    std::vector<Busy> busy;  // the track each decoder thread is on, named if it is given up; under mutex
    // Set when a stop gave up on decoders still busy. They are left to
    // themselves: stopDecoding stays set for them, the sounds and the budget
    // they may still touch are kept, and nothing waits for them again until
    // they have ended. Under mutex.
    bool givenUp = false;
    std::vector<std::thread> threads;    // the game thread's alone
    // Watched by the tests, since the sounds were last released; under mutex.
    int threadsStarted = 0;
    int tracksOnGameThread = 0;  // decoded there as no decoder took them

    // Only when the process ends by exit(), which the game itself never
    // calls once decoders are given up (see the platforms' ShutdownKit): a
    // library may, over an error of its own.
    ~Decoders() {
        announceStop();
        bool ended = false;
        {
            std::unique_lock<std::mutex> lock(mutex);
            ended = allDone.wait_for(lock, STOP_PATIENCE, [this] { return running == 0; });
        }
        // A decoder still busy is kept in the decoding library: joining it
        // would wait for ever, and what exit destroys after this it may
        // still touch. The process ends here instead, as a failure.
        if (!ended) std::_Exit(EXIT_FAILURE);
        for (std::thread& decoder : threads)
            if (decoder.joinable()) decoder.join();
    }
};
Decoders decoders;

// Decodes the first waiting track, if any, on the calling thread: false
// when none was waiting. `lock` holds decoders.mutex, and holds it again
// on return; the job is over before it is taken again.
bool decodeOneWaiting(std::unique_lock<std::mutex>& lock) {
    if (decoders.waiting.empty()) return false;
    bool decoded = false;
    bool named = false;
    {
        DecodeJob job = std::move(decoders.waiting.front());
        decoders.waiting.pop_front();
        if (onDecoderThread) {
            try {
                decoders.busy.push_back({std::this_thread::get_id(), job.path});
                named = true;
            } catch (const std::exception&) {
                // Unnamed: only a line is lost should it be given up.
            }
        }
        lock.unlock();
        decoded = decodeTrack(job);
    }
    lock.lock();
    if (named)
        std::erase_if(decoders.busy, [](const Decoders::Busy& b) { return b.thread == std::this_thread::get_id(); });
    if (decoded && !onDecoderThread) ++decoders.tracksOnGameThread;
    return true;
}

// A decoder thread: takes tracks until none is waiting.
void decodeWaitingTracks() {
    onDecoderThread = true;
    std::unique_lock<std::mutex> lock(decoders.mutex);
    while (decodeOneWaiting(lock)) {
    }
    decoders.ended.push_back(std::this_thread::get_id());
    if (--decoders.running == 0) decoders.allDone.notify_all();
}

// Joins the decoders that have ended, so that their stacks are given back
// while loading goes on. Only the game thread calls it.
void joinEndedDecoders() {
    std::vector<std::thread::id> ended;
    {
        std::lock_guard<std::mutex> lock(decoders.mutex);
        ended.swap(decoders.ended);
    }
    for (const std::thread::id& id : ended) {
        auto decoder = std::find_if(decoders.threads.begin(), decoders.threads.end(),
                                    [&](const std::thread& t) { return t.get_id() == id; });
        if (decoder == decoders.threads.end()) continue;
        decoder->join();
        decoders.threads.erase(decoder);
    }
}

// Hands a track to the decoders. Should no thread be had, it waits for
// finishDecoding, which decodes it on the game thread.
void queueTrack(DecodeJob&& job) {
    joinEndedDecoders();
    bool startOne = false;
    {
        std::lock_guard<std::mutex> lock(decoders.mutex);
        decoders.waiting.push_back(std::move(job));
        if (decoders.running < DECODER_THREADS) {
            ++decoders.running;
            ++decoders.threadsStarted;
            startOne = true;
        }
    }
    if (!startOne) return;
    try {
        decoders.threads.emplace_back(decodeWaitingTracks);
    } catch (const std::exception&) {
        std::lock_guard<std::mutex> lock(decoders.mutex);
        --decoders.running;
        --decoders.threadsStarted;
    }
}

// Waits until every track queued so far is decoded, or dropped while
// stopDecoding holds. Only the game thread calls it; rather than only wait,
// it decodes waiting tracks too, and those no thread could be started for.
// Given a patience, it waits that long at most for the decoder threads:
// false, with them left running, when some are still busy. Decoders given
// up on are not waited for at all.
bool finishDecoding(std::chrono::milliseconds patience = WITHOUT_LIMIT) {
    {
        std::unique_lock<std::mutex> lock(decoders.mutex);
        while (decodeOneWaiting(lock)) {
        }
        const auto allEnded = [] { return decoders.running == 0; };
        if (decoders.givenUp) {
            if (!allEnded()) return false;
            decoders.givenUp = false;
            stopDecoding = false;
        } else if (patience == WITHOUT_LIMIT) {
            decoders.allDone.wait(lock, allEnded);
        } else if (!decoders.allDone.wait_for(lock, patience, allEnded)) {
            return false;
        }
        decoders.ended.clear();
    }
    for (std::thread& decoder : decoders.threads) decoder.join();
    decoders.threads.clear();
    return true;
}

// What a process-wide setting of the C library's allocator asked for; see
// coreShareAllocatorArena.
int allocatorArenaLimit = 0;

bool validSound(int handle) { return handle >= 0 && handle < static_cast<int>(sounds.size()); }

}  // namespace

int LoadSoundFile(const char* path, int buffers, int reserved) {
    int handle = -1;
    if (path != nullptr) {
        const std::string resolved = ResolveDataPath(path);
        const char* why = nullptr;
        std::vector<int16_t> pcm;
        BudgetReservation reservation;  // for a wave, decoded here
        DecodeJob track;                // an Ogg track, decoded once its sound is in place
        bool ok = false;
        if (std::FILE* file = coreOpenRegularFile(resolved, &why)) {
            char head[4] = {};
            const bool headRead = std::fread(head, 1, sizeof head, file) == sizeof head;
            std::rewind(file);
            if (headRead && std::memcmp(head, "OggS", 4) == 0) {
                long long claimed = 0;
                // Its headers are checked before the library reads them.
                why = trackRefusal(file);
                std::rewind(file);
                if (why != nullptr) std::fclose(file);
                else track.file = openOgg(file, &why, &claimed);
                if (track.file != nullptr && !track.reservation.growTo(claimed)) why = NO_ROOM;
                else ok = track.file != nullptr;
            } else if (headRead && std::memcmp(head, "RIFF", 4) == 0) {
                ok = decodeWav(file, pcm, reservation, &why);
            } else {
                std::fclose(file);
                why = "neither an Ogg Vorbis nor a wave sound";
            }
        }
        if (ok) {
            try {
                const long long decodedSamples = static_cast<long long>(pcm.size());
                StoredSound sound;
                sound.pcm = std::make_shared<const std::vector<int16_t>>(std::move(pcm));
                sound.voiceCount = std::clamp(buffers, 1, MAX_VOICES);
                std::lock_guard<std::mutex> lock(soundMutex);
                sounds.push_back(std::move(sound));
                handle = static_cast<int>(sounds.size()) - 1;
                reservation.keep(decodedSamples);
            } catch (const std::bad_alloc&) {
                ok = false;
                why = "out of memory";
            }
        }
        if (ok && track.file != nullptr) {
            track.handle = handle;
            try {
                track.path = resolved;
                queueTrack(std::move(track));
            } catch (const std::exception&) {
                // No room to queue it: decoded here.
                if (decodeTrack(track)) {
                    std::lock_guard<std::mutex> lock(decoders.mutex);
                    ++decoders.tracksOnGameThread;
                }
            }
        }
        if (!ok) coreReportLoadFailure(resolved, why);
    }
    coreLogCall(KitOp::LoadSoundFile, handle, buffers, reserved, 0, 0, 0, 0, path);
    return handle;
}

void coreFinishLoading() { finishDecoding(); }

bool coreWaitForLoading(int milliseconds) {
    {
        std::unique_lock<std::mutex> lock(decoders.mutex);
        if (!decoders.allDone.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                       [] { return decoders.running == 0; }))
            return false;
    }
    return finishDecoding();
}

bool coreStopLoading() {
    announceStop();
    if (finishDecoding(STOP_PATIENCE)) {
        stopDecoding = false;
        return true;
    }
    // Each track left behind is named once, as the one that kept the game.
    std::vector<std::string> left;
    {
        std::lock_guard<std::mutex> lock(decoders.mutex);
        if (decoders.givenUp) return false;
        decoders.givenUp = true;
        try {
            for (const Decoders::Busy& busy : decoders.busy) left.push_back(busy.path);
        } catch (const std::exception&) {
        }
    }
    for (const std::string& path : left) coreReportLoadFailure(path, "still being decoded when the game ended: left unfinished");
    return false;
}

void coreShareAllocatorArena() {
    if (allocatorArenaLimit != 0) return;
    allocatorArenaLimit = 1;
    mallopt(M_ARENA_MAX, allocatorArenaLimit);
}

int coreAllocatorArenaLimit() { return allocatorArenaLimit; }

CoreDecoderCounts coreDecoderCounts() {
    CoreDecoderCounts counts;
    {
        std::lock_guard<std::mutex> lock(decoders.mutex);
        counts.threadsStarted = decoders.threadsStarted;
        counts.tracksOnGameThread = decoders.tracksOnGameThread;
        counts.running = decoders.running;
    }
    std::lock_guard<std::mutex> lock(decoderHold.mutex);
    counts.held = decoderHold.waiting;
    return counts;
}

int coreDecoderThreadsUnjoined() { return static_cast<int>(decoders.threads.size()); }

void coreHoldDecoders(bool hold, bool heedsStop) {
    {
        std::lock_guard<std::mutex> lock(decoderHold.mutex);
        decoderHold.held = hold;
        decoderHold.heedsStop = heedsStop;
        decoderHold.changed.notify_all();
    }
    if (hold) return;
    // Decoders a stop gave up on are waited for once let go, so that none
    // outlives the test that held them.
    {
        std::lock_guard<std::mutex> lock(decoders.mutex);
        if (!decoders.givenUp) return;
        decoders.givenUp = false;
    }
    finishDecoding();
    stopDecoding = false;
}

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

bool coreReleaseAllSounds() {
    // A decoder given up on may still store its track and give back its
    // budget: both are kept for it.
    if (!coreStopLoading()) return false;
    {
        std::lock_guard<std::mutex> lock(decoders.mutex);
        decoders.threadsStarted = 0;
        decoders.tracksOnGameThread = 0;
    }
    std::lock_guard<std::mutex> lock(soundMutex);
    sounds.clear();
    sounds.shrink_to_fit();
    samplesHeld = 0;
    return true;
}

long long coreSoundSamplesHeld() {
    finishDecoding();
    std::lock_guard<std::mutex> lock(soundMutex);
    return samplesHeld;
}
