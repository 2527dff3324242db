// Files the tests make on the spot: a private folder that goes away with the
// test, raw bytes in and out, small bitmaps and wave files.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fixtures {

// A fresh folder under the system's temp folder, removed with everything in
// it by the destructor. Test programs run side by side, so every one is new.
struct TempFolder {
    std::filesystem::path path;

    explicit TempFolder(const std::string& prefix = "korvath-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder from " + pattern);
        }
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // A path inside the folder; the folders on the way are made.
    std::string file(const std::string& name) const {
        std::filesystem::path full = path / name;
        std::filesystem::create_directories(full.parent_path());
        return full.string();
    }
};

inline std::optional<std::vector<uint8_t>> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// The bytes of a text, every one of them: a string_view literal keeps the
// zero bytes inside it.
inline std::vector<uint8_t> bytesOf(std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Writes the whole file, making the folders on the way.
inline bool writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

// Little-endian fields at the end of a byte buffer.
inline void put16(std::vector<uint8_t>& bytes, uint32_t v) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
}
inline void put32(std::vector<uint8_t>& bytes, uint32_t v) {
    put16(bytes, v & 0xFFFF);
    put16(bytes, v >> 16);
}
inline void putText(std::vector<uint8_t>& bytes, const char* text) {
    for (; *text != '\0'; ++text) bytes.push_back(static_cast<uint8_t>(*text));
}

// A BMP of 0x00RRGGBB pixels given row by row from the top, stored bottom-up
// with 24 or 32 bits per pixel.
inline bool writeBmp(const std::filesystem::path& path, int width, int height, const std::vector<uint32_t>& pixels,
                     int bits = 32) {
    if ((bits != 24 && bits != 32) || width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return false;
    }
    const int pixelBytes = bits / 8;
    const int rowBytes = (width * pixelBytes + 3) / 4 * 4;
    const uint32_t imageBytes = static_cast<uint32_t>(rowBytes) * static_cast<uint32_t>(height);
    std::vector<uint8_t> bytes;
    putText(bytes, "BM");
    put32(bytes, 54 + imageBytes);
    put32(bytes, 0);
    put32(bytes, 54);  // where the pixels start
    put32(bytes, 40);  // BITMAPINFOHEADER
    put32(bytes, static_cast<uint32_t>(width));
    put32(bytes, static_cast<uint32_t>(height));
    put16(bytes, 1);
    put16(bytes, static_cast<uint32_t>(bits));
    put32(bytes, 0);  // uncompressed
    put32(bytes, imageBytes);
    for (int i = 0; i < 4; ++i) put32(bytes, 0);  // resolution, palette
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t c = pixels[static_cast<size_t>(y) * width + x];
            bytes.push_back(static_cast<uint8_t>(c));
            bytes.push_back(static_cast<uint8_t>(c >> 8));
            bytes.push_back(static_cast<uint8_t>(c >> 16));
            if (pixelBytes == 4) bytes.push_back(0);
        }
        bytes.resize(bytes.size() + static_cast<size_t>(rowBytes - width * pixelBytes), 0);
    }
    return writeBytes(path, bytes);
}

// The pixels of a width x height image, each from pixel(x, y).
template <typename Pixel>
std::vector<uint32_t> pixelsOf(int width, int height, Pixel pixel) {
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(pixel(x, y));
    return pixels;
}

// An image where every pixel has its own colour (never black).
inline std::vector<uint32_t> numberedPixels(int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x00100000u + static_cast<uint32_t>(i) * 0x010101u + 1;
    return pixels;
}

// A 16-bit PCM WAV file; samples interleaved by channel.
inline bool writeWav(const std::filesystem::path& path, int rate, int channels, const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> bytes;
    putText(bytes, "RIFF");
    put32(bytes, 36 + dataBytes);
    putText(bytes, "WAVEfmt ");
    put32(bytes, 16);
    put16(bytes, 1);  // PCM
    put16(bytes, static_cast<uint32_t>(channels));
    put32(bytes, static_cast<uint32_t>(rate));
    put32(bytes, static_cast<uint32_t>(rate * channels * 2));
    put16(bytes, static_cast<uint32_t>(channels * 2));
    put16(bytes, 16);
    putText(bytes, "data");
    put32(bytes, dataBytes);
    for (int16_t s : samples) put16(bytes, static_cast<uint16_t>(s));
    return writeBytes(path, bytes);
}

// `count` samples of a square wave: half a period at +amplitude, half at -amplitude.
inline std::vector<int16_t> squareWave(int count, int period, int16_t amplitude) {
    std::vector<int16_t> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        samples[static_cast<size_t>(i)] = (i % period) < period / 2 ? amplitude : static_cast<int16_t>(-amplitude);
    }
    return samples;
}

// A mono tone of `count` samples at `rate` Hz, loud enough to hear in a mix.
inline bool writeToneWav(const std::filesystem::path& path, int rate, int count, int period, int16_t amplitude) {
    return writeWav(path, rate, 1, squareWave(count, period, amplitude));
}

// A WAV of `frames` stereo frames at 44100 Hz holding one constant value.
inline bool writeConstantWav(const std::filesystem::path& path, int frames, int16_t value) {
    return writeWav(path, 44100, 2, std::vector<int16_t>(static_cast<size_t>(frames) * 2, value));
}

}  // namespace fixtures
