// Small image and sound files made on the spot for the platform tests.
#pragma once

#include <SDL.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fixtures {

// A fresh folder under the system's temp folder, removed by its destructor.
struct TempFolder {
    // The folder mkdtemp made, or the system temp folder itself if mkdtemp failed.
    std::filesystem::path path;
    TempFolder() {
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the writable buffer that
        // pattern.data() gives.
        std::string pattern = (std::filesystem::temp_directory_path() / "korvath-test-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        path = made != nullptr ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, ignored);
    }
    // Makes the file's parent folders, so names with subfolders work; the file itself is not
    // created here.
    std::string file(const std::string& name) const {
        std::filesystem::path full = path / name;
        std::filesystem::create_directories(full.parent_path());
        return full.string();
    }
};

// Writes a BMP of 0x00RRGGBB pixels, row by row; 24 or 32 bits per pixel.
inline bool writeBmp(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels,
                     int bits = 32) {
    // The surface is always 32-bit XRGB, so each 0x00RRGGBB value is stored as it is; bits only
    // chooses the saved format.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (surface == nullptr) return false;
    for (int y = 0; y < height; ++y) {
        // Rows are found through pitch, because a row may be longer than width * 4 bytes.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        // pixels must hold at least width * height values, row after row.
        for (int x = 0; x < width; ++x) row[x] = pixels[static_cast<size_t>(y) * width + x];
    }
    SDL_Surface* toSave = surface;
    // Only 24 converts the surface to an RGB24 copy; any other value saves the 32-bit surface.
    if (bits == 24) toSave = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    bool ok = toSave != nullptr && SDL_SaveBMP(toSave, path.c_str()) == 0;
    // The converted copy is freed only when it is a separate surface from the original.
    if (toSave != surface && toSave != nullptr) SDL_FreeSurface(toSave);
    SDL_FreeSurface(surface);
    return ok;
}

// An image where every pixel has its own colour (never black).
inline std::vector<uint32_t> numberedPixels(int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    // For example, i = 0 gives 0x00100001 and i = 1 gives 0x00110102.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x00100000u + static_cast<uint32_t>(i) * 0x010101u + 1;
    return pixels;
}

// Writes the least significant byte first whatever the host's byte order, as WAV headers require.
inline void put16(std::FILE* f, uint16_t v) {
    uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
inline void put32(std::FILE* f, uint32_t v) {
    uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                    static_cast<uint8_t>(v >> 24)};
    std::fwrite(b, 1, 4, f);
}

// A 16-bit PCM WAV file; samples interleaved by channel.
inline bool writeWav(const std::string& path, int rate, int channels, const std::vector<int16_t>& samples) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts everything after this field: "WAVE" (4 bytes), the fmt chunk (8 + 16)
    // and the data header (8), which is 36, plus the samples.
    put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    // Format 1 is PCM. The following fields are the channel count, the sample rate, bytes per
    // second (rate * channels * 2), bytes per frame and 16 bits per sample.
    put16(f, 1);
    put16(f, static_cast<uint16_t>(channels));
    put32(f, static_cast<uint32_t>(rate));
    put32(f, static_cast<uint32_t>(rate * channels * 2));
    put16(f, static_cast<uint16_t>(channels * 2));
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    // The cast keeps the two's complement bits of negative samples.
    for (int16_t s : samples) put16(f, static_cast<uint16_t>(s));
    // Buffered bytes are written on close, so a failed close means an incomplete file.
    return std::fclose(f) == 0;
}

// A WAV of `frames` stereo frames at 44100 Hz holding one constant value.
inline bool writeConstantWav(const std::string& path, int frames, int16_t value) {
    // For example, frames = 100 gives 200 interleaved samples.
    return writeWav(path, 44100, 2, std::vector<int16_t>(static_cast<size_t>(frames) * 2, value));
}

// An Ogg Vorbis file of a sine tone, `frames` frames at `rate` Hz.
inline bool writeOgg(const std::string& path, int rate, int channels, int frames) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    // The quality is 0.4 on vorbisenc's variable-bitrate scale.
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) {
        std::fclose(f);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, headerComment, headerCode;
    // The three header packets are flushed onto their own pages before any audio is written.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) {
        std::fwrite(page.header, 1, page.header_len, f);
        std::fwrite(page.body, 1, page.body_len, f);
    }
    int written = 0;
    bool ended = false;
    while (!ended) {
        // Audio goes in 1024 frames at a time. For frames = 2500 the chunks are 1024, 1024 and
        // 452, then 0.
        int chunk = std::min(1024, frames - written);
        if (chunk > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, chunk);
            for (int i = 0; i < chunk; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = 0.5f * static_cast<float>(std::sin((written + i) * 2.0 * 3.14159265 * 440.0 / rate));
            vorbis_analysis_wrote(&dsp, chunk);
            written += chunk;
        } else {
            // Writing 0 frames tells the encoder the input has ended, so it emits the final
            // packets marked end-of-stream.
            vorbis_analysis_wrote(&dsp, 0);
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                // Once the end-of-stream page is written, no further pages are taken from the
                // stream.
                while (!ended && ogg_stream_pageout(&stream, &page) != 0) {
                    std::fwrite(page.header, 1, page.header_len, f);
                    std::fwrite(page.body, 1, page.body_len, f);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // If no end-of-stream page came out after the input ended, the remaining pages are flushed
        // and the loop stops.
        if (chunk <= 0 && !ended) {
            while (ogg_stream_flush(&stream, &page) != 0) {
                std::fwrite(page.header, 1, page.header_len, f);
                std::fwrite(page.body, 1, page.body_len, f);
            }
            ended = true;
        }
    }
    // Everything is cleared in the reverse order of its setup.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return std::fclose(f) == 0;
}

}  // namespace fixtures
