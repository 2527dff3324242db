// The check of a music track's Ogg framing and Vorbis set-up headers, made
// before the decoding library reads the file: what the library would build
// from them is bounded here. Not for the game's code.
#pragma once

#include <cstddef>
#include <cstdio>

// Why a track is refused, in the player's words.
namespace track_refusal {
inline constexpr const char* SETUP_UNREADABLE = "its set-up header cannot be read to its end";
inline constexpr const char* BOOKS_TOO_LARGE = "its codebooks are too large to decode";
inline constexpr const char* BOOK_UNDECODABLE = "a codebook in it cannot be decoded";
inline constexpr const char* RESIDUES_TOO_LARGE = "its residue tables are too large to decode";
inline constexpr const char* TOO_MANY_STREAMS = "it holds more streams than any track does";
inline constexpr const char* TOO_LARGE = "larger than any track the game can hold";
inline constexpr const char* UNPAGED = "more than a little of it belongs to no page";
inline constexpr const char* STRAY_PAGES = "it holds pages of a stream that never begins";
inline constexpr const char* TOO_MANY_COMMENTS = "it holds more comments than any track does";
inline constexpr const char* HEADERS_TOO_LARGE = "its headers are larger than any track's";
}  // namespace track_refusal

// What a track's headers make the library build, counted over the whole
// file, every stream it chains or groups included.
struct TrackTotals {
    int streams = 0;            // begun, of any kind
    long long bytes = 0;        // of the file, read so far
    long long unpagedBytes = 0; // belonging to no page
    long long headerBytes = 0;  // of the pages of every stream's headers
    long long comments = 0;     // of every comment header
    long long entries = 0;      // of every codebook
    long long values = 0;       // of every codebook with a value lookup
    long long residueCells = 0; // of every residue's partition table
};

// Reads the Ogg file from where it stands to its end; nullptr when the
// library may open it, else why not, in the player's words. A file with no
// Vorbis stream in it is left to the library to refuse. `totals`, when
// given, holds what was counted up to the refusal or the end.
const char* trackRefusal(std::FILE* file, TrackTotals* totals = nullptr);
// The same, for a file's bytes in memory.
const char* trackRefusal(const unsigned char* bytes, size_t size, TrackTotals* totals = nullptr);
