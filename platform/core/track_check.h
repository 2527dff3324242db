// The check of a music track's Ogg framing and Vorbis set-up headers, made
// before the decoding library reads the file: what the library would build
// from them is bounded here. Not for the game's code.
#pragma once

#include <cstddef>
#include <cstdio>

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
