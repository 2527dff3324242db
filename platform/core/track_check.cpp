// The check of a music track's headers before the decoding library reads
// them. The library sizes much of what it builds from these headers, trusts
// them, and builds it all when a file is opened or its decoding starts,
// used or not; a few crafted bytes can make it take gigabytes, overflow a
// stack or loop for ever. The check walks the file's Ogg pages and every
// Vorbis set-up header in it, bit by bit as the library reads them, and
// bounds what the library would make.
#include "platform/core/track_check.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// What each part of a track makes the library build, and the bound that
// holds it. The game's own tracks are one stream of 38 codebooks of at most
// 6,561 entries (11,241 in all) and 2 residues of 100 partition values on a
// 2-dimension classbook (400 cells in all), and a comment header of one
// comment. Every bound is counted over the whole file, every stream in it,
// and is set where a crafted track costs the game a fraction of a second
// more than its own while a chain of a score of honest tracks still plays:
// what it costs at a bound is written beside it, for each of the eleven
// tracks on the machine that measured it.
//
// - The file: the library reads every page of every stream to find its
//   links, and to find its length it reads back from the end in pieces,
//   reading forward to the end each time: bytes that belong to no page cost
//   it time that grows with their square (64 MB: half a minute). 120 s of
//   stereo at the top quality is under 10 MB.
constexpr long long MAX_TRACK_BYTES = 10LL << 20;
constexpr long long MAX_UNPAGED_BYTES = 64LL << 10;
// - Headers: each header packet is gathered whole from its pages, by this
//   check and by the library, which keeps them (a 10 MB comment header:
//   0.07 s a track). Counted as the pages that carry them, while a stream's
//   headers are still to come. The game's own are 5 KB.
constexpr long long MAX_HEADER_BYTES = 1LL << 20;
// - Comments: the library keeps each comment of every comment header apart
//   (4 million empty ones in 16 MiB: 0.8 s and 30 MB a track).
constexpr long long MAX_TRACK_COMMENTS = 1024;
// - Streams: the library keeps every link's headers and builds every
//   link's tables, and finds the links with a call that nests once a link:
//   tens of thousands overflow its stack. This check keeps a state for each
//   stream whose headers are still to come. The game's tracks have one.
constexpr int MAX_TRACK_STREAMS = 32;
// - Codebooks: decode tables of each book's entries, partly on the
//   decoding thread's stack (a book of a million entries overflows it).
//   A stereo track at 44.1 kHz has about 11,700 entries; a mono one at
//   8 kHz 3,200.
constexpr long long MAX_BOOK_ENTRIES = 65536;
constexpr long long MAX_TRACK_ENTRIES = 1LL << 18;
// - Values: a book with a value lookup is unpacked into entries times
//   dimensions numbers, and a value table (lookup type 2) is read value by
//   value when the file is opened, on the game thread (2^22 values: 0.2 s
//   a track). A stereo track at 44.1 kHz has about 61,000; a mono one at
//   8 kHz 8,500.
constexpr long long MAX_BOOK_VALUES = 1LL << 18;
constexpr long long MAX_TRACK_VALUES = 1LL << 20;
// - Residues: each builds a table of every partition value its classbook
//   can code, classifications to the power of the book's dimensions, each
//   value an array of those dimensions; counted here as cells, values
//   times dimensions. One 16-dimension classbook and 62 residues of 2
//   classifications on it would take 360 MB; 2^20 cells take 80 ms and
//   7 MB a track.
constexpr long long MAX_RESIDUE_CELLS = 1LL << 18;
// - Floors, mappings and modes: their format bounds them (at most 64 of
//   each, a few hundred small fields); read, not bounded.
//
// A codebook of no dimensions with a lattice of values (lookup type 1) and
// any entries sends the library's count of the lattice's values round for
// ever: refused.

using namespace track_refusal;
constexpr const char* NO_MEMORY = "out of memory";

// Bits of a Vorbis header packet, read least significant first.
struct PacketBits {
    const unsigned char* data;
    long long size;     // in bits
    long long at = 0;   // bits read so far

    // False, with nothing read, when fewer than `count` bits are left.
    bool take(int count, uint32_t* value) {
        if (count > size - at) return false;
        uint32_t got = 0;
        for (int i = 0; i < count; ++i, ++at) got |= static_cast<uint32_t>((data[at >> 3] >> (at & 7)) & 1) << i;
        *value = got;
        return true;
    }
    bool skip(long long count) {
        if (count > size - at) return false;
        at += count;
        return true;
    }
};

// The bits needed to write `value`.
int bitsOf(uint32_t value) {
    int bits = 0;
    for (; value != 0; value >>= 1) ++bits;
    return bits;
}

// The number of values of a lookup-1 book: the largest whose `dimensions`th
// power is at most `entries` (none for a book of no entries). A book of
// no dimensions has no such number; it is refused before it is asked.
long long lookup1Values(long long entries, long long dimensions) {
    if (dimensions == 0) return 0;
    long long values = 0;
    for (;;) {
        long long power = 1;
        for (long long d = 0; d < dimensions && power <= entries; ++d) power *= values + 1;
        if (power > entries) return values;
        ++values;
    }
}

constexpr int MAX_BOOKS = 256;

// What the set-up walk keeps of each codebook for the residues after.
struct Books {
    int count = 0;
    uint32_t dimensions[MAX_BOOKS] = {};
};

// Reads the codebooks and the time-domain placeholders after them.
const char* walkCodebooks(PacketBits& bits, Books& books, TrackTotals& totals) {
    uint32_t count = 0;
    if (!bits.take(8, &count)) return SETUP_UNREADABLE;
    books.count = static_cast<int>(count) + 1;
    for (int book = 0; book < books.count; ++book) {
        uint32_t sync = 0, dimensions = 0, entries = 0, ordered = 0;
        if (!bits.take(24, &sync) || sync != 0x564342 || !bits.take(16, &dimensions) || !bits.take(24, &entries) ||
            !bits.take(1, &ordered))
            return SETUP_UNREADABLE;
        books.dimensions[book] = dimensions;
        // Counted before the lengths are read, so the walk costs little
        // whatever a book claims.
        totals.entries += entries;
        if (entries > MAX_BOOK_ENTRIES || totals.entries > MAX_TRACK_ENTRIES) return BOOKS_TOO_LARGE;
        if (ordered == 0) {
            uint32_t sparse = 0;
            if (!bits.take(1, &sparse)) return SETUP_UNREADABLE;
            for (uint32_t e = 0; e < entries; ++e) {
                uint32_t used = 1;
                if (sparse != 0 && !bits.take(1, &used)) return SETUP_UNREADABLE;
                if (used != 0 && !bits.skip(5)) return SETUP_UNREADABLE;
            }
        } else {
            // Runs of entries, each one bit longer than the last, each run's
            // count as wide as the entries left need.
            uint32_t length = 0;
            if (!bits.take(5, &length)) return SETUP_UNREADABLE;
            for (uint32_t entry = 0; entry < entries; ++length) {
                uint32_t run = 0;
                if (!bits.take(bitsOf(entries - entry), &run) || run > entries - entry || length >= 32)
                    return SETUP_UNREADABLE;
                entry += run;
            }
        }
        uint32_t lookup = 0;
        if (!bits.take(4, &lookup) || lookup > 2) return SETUP_UNREADABLE;
        if (lookup == 0) continue;
        if (lookup == 1 && dimensions == 0 && entries > 0) return BOOK_UNDECODABLE;
        const long long values = static_cast<long long>(entries) * dimensions;
        totals.values += values;
        if (values > MAX_BOOK_VALUES || totals.values > MAX_TRACK_VALUES) return BOOKS_TOO_LARGE;
        uint32_t valueBits = 0;
        if (!bits.skip(64) || !bits.take(4, &valueBits) || !bits.skip(1)) return SETUP_UNREADABLE;
        // A lattice stores the values of one side; a table stores them all.
        const long long stored = lookup == 1 ? lookup1Values(entries, dimensions) : values;
        if (!bits.skip(stored * (valueBits + 1))) return SETUP_UNREADABLE;
    }
    uint32_t timeCount = 0;
    if (!bits.take(6, &timeCount)) return SETUP_UNREADABLE;
    for (uint32_t i = 0; i <= timeCount; ++i) {
        uint32_t placeholder = 0;
        if (!bits.take(16, &placeholder) || placeholder != 0) return SETUP_UNREADABLE;
    }
    return nullptr;
}

// Reads the floors: each of type 0 (a list of books) or type 1 (partitions
// of classes, then the posts).
const char* walkFloors(PacketBits& bits, int* floorCount) {
    uint32_t count = 0;
    if (!bits.take(6, &count)) return SETUP_UNREADABLE;
    *floorCount = static_cast<int>(count) + 1;
    for (int floor = 0; floor < *floorCount; ++floor) {
        uint32_t type = 0;
        if (!bits.take(16, &type)) return SETUP_UNREADABLE;
        if (type == 0) {
            // Order, rate, bark map size, amplitude bits and offset.
            uint32_t bookCount = 0;
            if (!bits.skip(8 + 16 + 16 + 6 + 8) || !bits.take(4, &bookCount) || !bits.skip((bookCount + 1) * 8))
                return SETUP_UNREADABLE;
            continue;
        }
        if (type != 1) return SETUP_UNREADABLE;
        uint32_t partitions = 0;
        if (!bits.take(5, &partitions)) return SETUP_UNREADABLE;
        uint32_t classOf[32] = {};
        int classes = 0;
        for (uint32_t p = 0; p < partitions; ++p) {
            if (!bits.take(4, &classOf[p])) return SETUP_UNREADABLE;
            classes = std::max(classes, static_cast<int>(classOf[p]) + 1);
        }
        uint32_t dimensions[16] = {};
        for (int c = 0; c < classes; ++c) {
            uint32_t subclasses = 0;
            if (!bits.take(3, &dimensions[c]) || !bits.take(2, &subclasses)) return SETUP_UNREADABLE;
            ++dimensions[c];
            // The master book when there are subclasses, then a book each.
            if ((subclasses != 0 && !bits.skip(8)) || !bits.skip((1LL << subclasses) * 8)) return SETUP_UNREADABLE;
        }
        uint32_t rangeBits = 0;
        if (!bits.skip(2) || !bits.take(4, &rangeBits)) return SETUP_UNREADABLE;
        long long posts = 0;
        for (uint32_t p = 0; p < partitions; ++p) posts += dimensions[classOf[p]];
        if (!bits.skip(posts * rangeBits)) return SETUP_UNREADABLE;
    }
    return nullptr;
}

// Reads the residues and counts the cells of their partition tables.
const char* walkResidues(PacketBits& bits, const Books& books, int* residueCount, TrackTotals& totals) {
    uint32_t count = 0;
    if (!bits.take(6, &count)) return SETUP_UNREADABLE;
    *residueCount = static_cast<int>(count) + 1;
    for (int residue = 0; residue < *residueCount; ++residue) {
        uint32_t type = 0, classifications = 0, classbook = 0;
        // Type, then the range coded, the partition size, the number of
        // classifications and the book that codes them.
        if (!bits.take(16, &type) || type > 2 || !bits.skip(24 + 24 + 24) || !bits.take(6, &classifications) ||
            !bits.take(8, &classbook) || static_cast<int>(classbook) >= books.count)
            return SETUP_UNREADABLE;
        ++classifications;
        const long long dimensions = books.dimensions[classbook];
        long long values = 1;  // classifications ^ dimensions, held at the bound
        for (long long d = 0; d < dimensions && values <= MAX_RESIDUE_CELLS; ++d) values *= classifications;
        totals.residueCells += std::min(values, MAX_RESIDUE_CELLS + 1) * dimensions;
        if (totals.residueCells > MAX_RESIDUE_CELLS) return RESIDUES_TOO_LARGE;
        // Which of eight stages each classification has a book for, then
        // those books.
        long long stageBooks = 0;
        for (uint32_t c = 0; c < classifications; ++c) {
            uint32_t stages = 0, more = 0, high = 0;
            if (!bits.take(3, &stages) || !bits.take(1, &more) || (more != 0 && !bits.take(5, &high)))
                return SETUP_UNREADABLE;
            stageBooks += __builtin_popcount(stages | high << 3);
        }
        if (!bits.skip(stageBooks * 8)) return SETUP_UNREADABLE;
    }
    return nullptr;
}

// Reads the mappings, the modes and the framing bit that ends the header.
const char* walkMappingsAndModes(PacketBits& bits, int channels) {
    uint32_t count = 0;
    if (!bits.take(6, &count)) return SETUP_UNREADABLE;
    const int channelBits = bitsOf(static_cast<uint32_t>(channels - 1));
    for (uint32_t mapping = 0; mapping <= count; ++mapping) {
        uint32_t type = 0, flag = 0, submaps = 0, steps = 0;
        if (!bits.take(16, &type) || type != 0 || !bits.take(1, &flag) || (flag != 0 && !bits.take(4, &submaps)))
            return SETUP_UNREADABLE;
        ++submaps;
        if (!bits.take(1, &flag) || (flag != 0 && !bits.take(8, &steps))) return SETUP_UNREADABLE;
        // Each coupling step names two channels.
        if (flag != 0 && !bits.skip((steps + 1LL) * 2 * channelBits)) return SETUP_UNREADABLE;
        uint32_t reserved = 0;
        if (!bits.take(2, &reserved) || reserved != 0) return SETUP_UNREADABLE;
        // A submap for each channel, then each submap's floor and residue.
        if ((submaps > 1 && !bits.skip(4LL * channels)) || !bits.skip(24LL * submaps)) return SETUP_UNREADABLE;
    }
    if (!bits.take(6, &count)) return SETUP_UNREADABLE;
    // Block flag, window and transform types, mapping.
    if (!bits.skip((count + 1LL) * (1 + 16 + 16 + 8))) return SETUP_UNREADABLE;
    uint32_t framing = 0;
    if (!bits.take(1, &framing) || framing != 1) return SETUP_UNREADABLE;
    return nullptr;
}

// Walks a Vorbis set-up header of a stream of `channels`, adding what it
// makes the library build to `totals`; nullptr when it is within the
// bounds, else why not.
const char* walkSetup(const unsigned char* packet, long bytes, int channels, TrackTotals& totals) {
    static const unsigned char setupMark[] = {5, 'v', 'o', 'r', 'b', 'i', 's'};
    if (bytes < 7 || std::memcmp(packet, setupMark, sizeof setupMark) != 0) return SETUP_UNREADABLE;
    PacketBits bits{packet, static_cast<long long>(bytes) * 8, 56};
    Books books;
    int floors = 0, residues = 0;
    const char* refused = walkCodebooks(bits, books, totals);
    if (refused == nullptr) refused = walkFloors(bits, &floors);
    if (refused == nullptr) refused = walkResidues(bits, books, &residues, totals);
    if (refused == nullptr) refused = walkMappingsAndModes(bits, channels);
    return refused;
}

// Counts the comments of a comment header: its vendor's name, then the
// number of comments. What follows is left to the library, which checks
// every length against the header's own.
const char* walkComments(const unsigned char* packet, long bytes, TrackTotals& totals) {
    static const unsigned char commentMark[] = {3, 'v', 'o', 'r', 'b', 'i', 's'};
    if (bytes < 7 || std::memcmp(packet, commentMark, sizeof commentMark) != 0) return SETUP_UNREADABLE;
    PacketBits bits{packet, static_cast<long long>(bytes) * 8, 56};
    uint32_t vendor = 0, comments = 0;
    if (!bits.take(32, &vendor) || !bits.skip(8LL * vendor) || !bits.take(32, &comments)) return SETUP_UNREADABLE;
    totals.comments += comments;
    return totals.comments > MAX_TRACK_COMMENTS ? TOO_MANY_COMMENTS : nullptr;
}

// A stream begun in the file. Its Ogg state is kept only while its headers
// are still to come.
struct WalkStream {
    bool active = false;
    bool reading = false;  // `state` in use
    int serial = 0;
    int packets = 0;   // of its headers taken so far
    int channels = 0;  // from its identification header
    ogg_stream_state state;
};

struct Walk {
    ogg_sync_state sync;
    WalkStream streams[MAX_TRACK_STREAMS];
    TrackTotals totals;
    const char* refused = nullptr;
};

WalkStream* streamOf(Walk& walk, int serial) {
    for (WalkStream& stream : walk.streams)
        if (stream.active && stream.serial == serial) return &stream;
    return nullptr;
}

void stopReading(WalkStream& stream) {
    if (stream.reading) ogg_stream_clear(&stream.state);
    stream.reading = false;
}

// Takes the packets a page completes, while the stream's headers are read.
void readHeaders(Walk& walk, WalkStream& stream) {
    ogg_packet packet;
    int out = 0;
    while (stream.reading && (out = ogg_stream_packetout(&stream.state, &packet)) != 0) {
        if (out < 0) {
            walk.refused = SETUP_UNREADABLE;  // a header lost
            return;
        }
        if (stream.packets == 0) {
            static const unsigned char idMark[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
            if (packet.bytes < 12 || std::memcmp(packet.packet, idMark, sizeof idMark) != 0) {
                stopReading(stream);  // not Vorbis: the library passes it by
                return;
            }
            stream.channels = packet.packet[11];
            if (stream.channels == 0) walk.refused = SETUP_UNREADABLE;
        } else if (stream.packets == 1) {
            walk.refused = walkComments(packet.packet, packet.bytes, walk.totals);
        } else if (stream.packets == 2) {
            walk.refused = walkSetup(packet.packet, packet.bytes, stream.channels, walk.totals);
            stopReading(stream);
        }
        ++stream.packets;
        if (walk.refused != nullptr) return;
    }
}

void walkPage(Walk& walk, ogg_page& page) {
    const int serial = ogg_page_serialno(&page);
    WalkStream* stream = streamOf(walk, serial);
    if (ogg_page_bos(&page) != 0) {
        // Counted as it begins, before any state is made for it.
        if (walk.totals.streams == MAX_TRACK_STREAMS) {
            walk.refused = TOO_MANY_STREAMS;
            return;
        }
        ++walk.totals.streams;
        // A slot is free: each active one holds a stream begun, and fewer
        // than the bound have begun.
        if (stream == nullptr)
            stream = std::find_if(std::begin(walk.streams), std::end(walk.streams),
                                  [](const WalkStream& s) { return !s.active; });
        stopReading(*stream);  // a stream begun again under its serial
        *stream = WalkStream{};
        stream->active = true;
        stream->serial = serial;
        // Whatever the sequence number of its first page, as the library
        // takes it.
        if (ogg_stream_init(&stream->state, serial) != 0 || ogg_stream_reset_serialno(&stream->state, serial) != 0) {
            walk.refused = NO_MEMORY;
            return;
        }
        stream->reading = true;
    } else if (stream == nullptr) {
        walk.refused = STRAY_PAGES;
        return;
    }
    if (!stream->reading) return;
    // Counted page by page, so that a padded header is refused before it
    // is gathered whole.
    walk.totals.headerBytes += page.body_len;
    if (walk.totals.headerBytes > MAX_HEADER_BYTES) {
        walk.refused = HEADERS_TOO_LARGE;
        return;
    }
    if (ogg_stream_pagein(&stream->state, &page) != 0) return;
    readHeaders(walk, *stream);
}

// Counts bytes that belong to no page.
void addUnpaged(Walk& walk, long long bytes) {
    walk.totals.unpagedBytes += bytes;
    if (walk.totals.unpagedBytes > MAX_UNPAGED_BYTES) walk.refused = UNPAGED;
}

// Walks the pages that the `size` bytes just read into the walk complete.
void walkPiece(Walk& walk, size_t size) {
    walk.totals.bytes += static_cast<long long>(size);
    if (walk.totals.bytes > MAX_TRACK_BYTES) {
        walk.refused = TOO_LARGE;
        return;
    }
    ogg_page page;
    while (walk.refused == nullptr) {
        const long got = ogg_sync_pageseek(&walk.sync, &page);
        if (got == 0) return;  // the rest of a page is still to come
        if (got > 0) walkPage(walk, page);
        else addUnpaged(walk, -got);
    }
}

constexpr size_t PIECE = 65536;

// Walks the file, its pieces read by `read(buffer)` into the walk's own
// buffer, PIECE bytes at most, until it gives 0.
template <typename Read>
const char* walkTrack(Read read, TrackTotals* totals) {
    Walk walk;
    ogg_sync_init(&walk.sync);
    while (walk.refused == nullptr) {
        char* buffer = ogg_sync_buffer(&walk.sync, PIECE);
        if (buffer == nullptr) {
            walk.refused = NO_MEMORY;
            break;
        }
        const size_t got = read(reinterpret_cast<unsigned char*>(buffer));
        if (got == 0) {
            // What is left unpaged at the end: a page cut short, or junk.
            addUnpaged(walk, walk.sync.fill - walk.sync.returned);
            break;
        }
        ogg_sync_wrote(&walk.sync, static_cast<long>(got));
        walkPiece(walk, got);
    }
    for (WalkStream& stream : walk.streams) {
        // A stream that ends before its set-up header is whole.
        if (walk.refused == nullptr && stream.reading && stream.packets > 0) walk.refused = SETUP_UNREADABLE;
        stopReading(stream);
    }
    ogg_sync_clear(&walk.sync);
    if (totals != nullptr) *totals = walk.totals;
    return walk.refused;
}

}  // namespace

const char* trackRefusal(std::FILE* file, TrackTotals* totals) {
    return walkTrack([&](unsigned char* piece) { return std::fread(piece, 1, PIECE, file); }, totals);
}

const char* trackRefusal(const unsigned char* bytes, size_t size, TrackTotals* totals) {
    size_t at = 0;
    return walkTrack(
        [&](unsigned char* piece) {
            const size_t n = std::min(PIECE, size - at);
            std::memcpy(piece, bytes + at, n);
            at += n;
            return n;
        },
        totals);
}
