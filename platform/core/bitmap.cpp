// Reading a BMP file into 0x00RRGGBB pixels, within the bounds the game can
// use whatever its header claims.
#include <SDL.h>

#include <cstdlib>
#include <new>

#include "platform/core/core.h"

namespace {

// What the header of a BMP claims: its sides and, for rows stored as they
// are, whether the file is long enough to hold them.
struct BitmapClaim {
    long long width = 0;
    long long height = 0;
    bool rowsMissing = false;
};

// False when the start of the file is no BMP header SDL could read; then SDL
// is left to refuse it.
bool readClaim(std::FILE* file, BitmapClaim& claim) {
    unsigned char head[34] = {};
    const size_t got = std::fread(head, 1, sizeof head, file);
    const long long fileSize = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    std::rewind(file);
    if (got < 26 || head[0] != 'B' || head[1] != 'M' || fileSize < 0) return false;
    auto u16 = [&](int at) { return static_cast<uint32_t>(head[at]) | static_cast<uint32_t>(head[at + 1]) << 8; };
    auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    const long long pixelOffset = u32(10);
    uint32_t bits, compression = 0;
    if (u32(14) == 12) {  // the old OS/2 header: 16-bit sizes, never compressed
        claim.width = u16(18);
        claim.height = u16(20);
        bits = u16(24);
    } else {
        if (got < 34) return false;
        claim.width = static_cast<int32_t>(u32(18));
        claim.height = static_cast<int32_t>(u32(22));  // negative: rows stored top down
        bits = u16(28);
        compression = u32(30);
    }
    claim.width = std::llabs(claim.width);
    claim.height = std::llabs(claim.height);
    // Uncompressed rows (plain or with colour masks) must all be in the file;
    // the last one may go without its padding. Compressed rows cannot be
    // checked this way: the side and pixel bounds hold for them alone.
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    if (uncompressed && claim.width > 0 && claim.height > 0 && bits > 0 && claim.width <= CORE_MAX_IMAGE_SIDE &&
        claim.height <= CORE_MAX_IMAGE_SIDE) {
        const long long rowBytes = (claim.width * bits + 31) / 32 * 4;
        const long long lastRow = (claim.width * bits + 7) / 8;
        claim.rowsMissing = pixelOffset + rowBytes * (claim.height - 1) + lastRow > fileSize;
    }
    return true;
}

}  // namespace

bool coreReadBitmap(const std::string& path, long long pixelsLeft, int& width, int& height,
                    std::vector<uint32_t>& pixels, const char** why) {
    std::FILE* file = coreOpenRegularFile(path, why);
    if (file == nullptr) return false;
    // SDL sets the pixels aside before it reads them, so a damaged or forged
    // header of a few bytes could otherwise take gigabytes.
    BitmapClaim claim;
    if (readClaim(file, claim)) {
        const char* refused = nullptr;
        if (claim.width > CORE_MAX_IMAGE_SIDE || claim.height > CORE_MAX_IMAGE_SIDE) refused = "picture too large";
        else if (claim.width * claim.height > pixelsLeft) refused = "no room left for more pictures";
        else if (claim.rowsMissing) refused = "the file is shorter than its picture";
        if (refused != nullptr) {
            std::fclose(file);
            *why = refused;
            return false;
        }
    }
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (stream == nullptr) {
        std::fclose(file);
        *why = "cannot be read";
        return false;
    }
    SDL_Surface* loaded = SDL_LoadBMP_RW(stream, 1);
    if (loaded == nullptr) {
        *why = "not a picture the game can read";
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        *why = "out of memory";
        return false;
    }
    bool ok = converted->w <= CORE_MAX_IMAGE_SIDE && converted->h <= CORE_MAX_IMAGE_SIDE &&
              static_cast<long long>(converted->w) * converted->h <= pixelsLeft;
    if (!ok) *why = "picture too large";
    if (ok) try {
        pixels.resize(static_cast<size_t>(converted->w) * converted->h);
    } catch (const std::bad_alloc&) {
        ok = false;
        *why = "out of memory";
    }
    if (ok) {
        width = converted->w;
        height = converted->h;
        SDL_LockSurface(converted);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                                                static_cast<size_t>(y) * converted->pitch);
            for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = row[x] & 0x00FFFFFFu;
        }
        SDL_UnlockSurface(converted);
    }
    SDL_FreeSurface(converted);
    return ok;
}
