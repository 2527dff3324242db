// The check of a music track's headers: crafted tracks, walked on their
// bytes and loaded as the game loads them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fixtures/files.h"
#include "platform/core/core.h"
#include "platform/core/track_check.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "support/ogg_file.h"
#include "support/track_load.h"

namespace {

using Bytes = std::vector<uint8_t>;
using fixtures::ExtraBook;
using fixtures::ExtraResidue;

using namespace track_refusal;

constexpr long long CELLS_BOUND = 1LL << 18;
constexpr long long BOOK_VALUES_BOUND = 1LL << 18;
constexpr long long FILE_VALUES_BOUND = 1LL << 20;
constexpr long long ENTRIES_BOUND = 1LL << 18;
constexpr long long UNPAGED_BOUND = 64LL << 10;
constexpr size_t FILE_BOUND = 10u << 20;
constexpr size_t HEADERS_BOUND = 1u << 20;
constexpr int STREAMS_BOUND = 32;
constexpr int COMMENTS_BOUND = 1024;

// A track to craft from: its bytes, and its own set-up header as read.
struct Track {
    Bytes bytes;
    fixtures::SetupLayout own;
};

const Track& threeSeconds() {
    static const Track track = [] {
        // Stereo at 44.1 kHz, as the game's own tracks are made.
        Track t{fixtures::oggBytes(44100, 2, 3 * 44100), {}};
        const std::vector<fixtures::OggPacket> packets = fixtures::oggPackets(t.bytes);
        if (packets.size() > 3) t.own = fixtures::setupLayout(packets[2].bytes);
        return t;
    }();
    return track;
}

Bytes inStream(const Bytes& file, int serial) { return fixtures::oggFileOf(fixtures::oggPackets(file), serial); }

using fixtures::chained;

// `count` links of a tenth of a second, each its own stream: mono at
// 8 kHz, whose few codebooks let a chain of them reach the bound on
// streams within the bounds on codebooks.
Bytes chainOf(int count) {
    static const Bytes link = fixtures::oggBytes(8000, 1, 800);
    std::vector<Bytes> links;
    for (int i = 0; i < count; ++i) links.push_back(inStream(link, 100 + i));
    return chained(links);
}

// Lattice books whose values come to `values` exactly, none beyond the
// bound of one book.
std::vector<ExtraBook> booksOfValues(long long values) {
    std::vector<ExtraBook> books;
    while (values > 0) {
        const long long book = std::min(values, BOOK_VALUES_BOUND);
        values -= book;
        if (book < 64) {
            books.push_back({static_cast<uint32_t>(book), 1, 1});
            continue;
        }
        // 32 entries of many dimensions, and what is left in a book of one
        // dimension (never a book of a single entry).
        uint32_t entries = 32;
        while (book % entries == 1) ++entries;
        books.push_back({entries, static_cast<uint32_t>(book / entries), 1});
        if (book % entries != 0) books.push_back({static_cast<uint32_t>(book % entries), 1, 1});
    }
    return books;
}

// The classbooks of booksOfCells' residues: as many entries as the most
// classifications they take can code.
const std::vector<ExtraBook> CLASSBOOKS = {{4096, 4}, {1024, 2}, {64, 1}};

// Residues on CLASSBOOKS whose partition tables come to `cells` exactly.
std::vector<ExtraResidue> residuesOfCells(long long cells) {
    std::vector<ExtraResidue> residues;
    const int maxClassifications[] = {8, 32, 64};
    while (cells > 0) {
        for (int book = 0; book < 3; ++book) {
            const long long dimensions = CLASSBOOKS[book].dimensions;
            auto cellsOf = [&](long long c) {
                long long power = dimensions;
                for (long long d = 0; d < dimensions; ++d) power *= c;
                return power;
            };
            long long c = maxClassifications[book];
            while (c > 1 && cellsOf(c) > cells) --c;
            if (c < 2 && book < 2) continue;
            residues.push_back({book, static_cast<uint32_t>(c)});
            cells -= cellsOf(c);
            break;
        }
    }
    return residues;
}

// The track's bytes followed by `count` bytes that form no page.
Bytes withJunk(const Bytes& track, long long count) {
    Bytes file = track;
    std::mt19937 random(7);
    for (long long i = 0; i < count; ++i) file.push_back(static_cast<uint8_t>(random()));
    return file;
}

// The file followed by bytes that form no page, to `size` in all.
Bytes ofSize(const Bytes& file, size_t size) { return withJunk(file, static_cast<long long>(size - file.size())); }

// The track with every page numbered from `first` instead of 0, as a file
// cut from a longer stream is.
Bytes numberedFrom(const Bytes& track, uint32_t first) {
    Bytes file = track;
    uint32_t sequence = first;
    for (size_t at : fixtures::oggPageStarts(file)) {
        for (int i = 0; i < 4; ++i) file[at + 18 + i] = static_cast<uint8_t>(sequence >> (8 * i));
        ++sequence;
        fixtures::setOggChecksum(file, at);
    }
    return file;
}

// The track followed by its own sound pages again under another serial
// number, whose stream never begins.
Bytes withStrayPages(const Bytes& track) {
    Bytes file = track;
    const std::vector<size_t> pages = fixtures::oggPageStarts(track);
    for (size_t i = 2; i < pages.size(); ++i) {
        const size_t end = i + 1 < pages.size() ? pages[i + 1] : track.size();
        const size_t at = file.size();
        file.insert(file.end(), track.begin() + static_cast<long>(pages[i]), track.begin() + static_cast<long>(end));
        file[at + 14] = 99;
        fixtures::setOggChecksum(file, at);
    }
    return file;
}

// `count` streams that begin together, each with an identification header
// and nothing more, before the track.
Bytes groupedBefore(const Bytes& track, int count) {
    const size_t firstPageEnd = fixtures::oggPageStarts(track)[1];
    Bytes file;
    for (int i = 0; i < count; ++i) {
        const size_t at = file.size();
        file.insert(file.end(), track.begin(), track.begin() + static_cast<long>(firstPageEnd));
        file[at + 14] = static_cast<uint8_t>(i + 2);
        file[at + 15] = static_cast<uint8_t>(i >> 8);
        fixtures::setOggChecksum(file, at);
    }
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

// The track with a comment header of `count` empty comments after its
// own vendor's name.
Bytes withComments(const Bytes& track, uint32_t count) {
    std::vector<fixtures::OggPacket> packets = fixtures::oggPackets(track);
    Bytes& header = packets[1].bytes;
    const uint32_t vendor = header[7] | header[8] << 8 | header[9] << 16 | static_cast<uint32_t>(header[10]) << 24;
    header.resize(11 + vendor);
    fixtures::put32(header, count);
    for (uint32_t i = 0; i < count; ++i) fixtures::put32(header, 0);
    header.push_back(1);  // the framing bit
    return fixtures::oggFileOf(packets, 1);
}

// The size of a comment header that brings the track's three headers to
// `bytes`.
size_t commentFilling(const Track& track, size_t bytes) {
    const std::vector<fixtures::OggPacket> packets = fixtures::oggPackets(track.bytes);
    return bytes - packets[0].bytes.size() - packets[2].bytes.size();
}

// A comment header of `bytes`, paged as any other: a file of its size and
// more whose pages all hold together.
Bytes withCommentOf(const Bytes& track, size_t bytes) {
    std::vector<fixtures::OggPacket> packets = fixtures::oggPackets(track);
    packets[1].bytes.resize(bytes, 0);
    return fixtures::oggFileOf(packets, 1);
}

struct TrackCase {
    const char* name;
    Bytes (*make)(const Track& track);
    const char* why;  // nullptr: it loads and plays
};

void PrintTo(const TrackCase& c, std::ostream* os) { *os << c.name; }

const TrackCase TRACK_CASES[] = {
    {"AsEncoded", [](const Track& t) { return t.bytes; }, nullptr},
    // Residue tables: up to the bound they are built, one cell more is
    // refused.
    {"ResidueCellsAtTheBound",
     [](const Track& t) {
         return fixtures::withExtras(t.bytes, CLASSBOOKS, residuesOfCells(CELLS_BOUND - t.own.residueCells), 1);
     },
     nullptr},
    {"ResidueCellsOneOver",
     [](const Track& t) {
         return fixtures::withExtras(t.bytes, CLASSBOOKS, residuesOfCells(CELLS_BOUND - t.own.residueCells + 1), 1);
     },
     RESIDUES_TOO_LARGE},
    // A 16-dimension classbook within the codebook bounds, and 62 residues
    // of two classifications on it: 360 MB of tables from 7 KB.
    {"SixtyTwoResiduesOnASixteenDimensionBook",
     [](const Track& t) {
         return fixtures::withExtras(t.bytes, {{65536, 16}}, std::vector<ExtraResidue>(62, {0, 2}), 1);
     },
     RESIDUES_TOO_LARGE},
    // Values: each book's, then the file's.
    {"ABooksValuesAtTheBound",
     [](const Track& t) { return fixtures::withExtras(t.bytes, {{64, 4096, 1}}, {}, 1); }, nullptr},
    {"ABooksValuesOneOver",
     [](const Track& t) { return fixtures::withExtras(t.bytes, {{5, 52429, 1}}, {}, 1); }, BOOKS_TOO_LARGE},
    {"TheFilesValuesAtTheBound",
     [](const Track& t) { return fixtures::withExtras(t.bytes, booksOfValues(FILE_VALUES_BOUND - t.own.values), {}, 1); },
     nullptr},
    {"TheFilesValuesOneOver",
     [](const Track& t) {
         return fixtures::withExtras(t.bytes, booksOfValues(FILE_VALUES_BOUND - t.own.values + 1), {}, 1);
     },
     BOOKS_TOO_LARGE},
    // Books laid out in the ways the walk must read as the library does,
    // each with a book after it whose sync a misread would miss.
    {"ABookOfAValueTable", [](const Track& t) { return fixtures::withExtras(t.bytes, {{16, 2, 2}, {300}}, {}, 1); },
     nullptr},
    {"ABookWhoseRunsNarrow", [](const Track& t) { return fixtures::withExtras(t.bytes, {{65}, {300}}, {}, 1); },
     nullptr},
    {"ALatticeOfNoEntries", [](const Track& t) { return fixtures::withExtras(t.bytes, {{0, 2, 1}, {300}}, {}, 1); },
     nullptr},
    {"AValueTableOfNoDimensions",
     [](const Track& t) { return fixtures::withExtras(t.bytes, {{16, 0, 2}, {300}}, {}, 1); }, nullptr},
    // The library would count this lattice's values for ever.
    {"ALatticeOfNoDimensions", [](const Track& t) { return fixtures::withExtras(t.bytes, {{16, 0, 1}}, {}, 1); },
     BOOK_UNDECODABLE},
    // Streams: chained one after another, or begun together.
    {"LinksAtTheBound", [](const Track&) { return chainOf(STREAMS_BOUND); }, nullptr},
    {"ALinkOverTheBound", [](const Track&) { return chainOf(STREAMS_BOUND + 1); }, TOO_MANY_STREAMS},
    {"StreamsBegunTogetherOverTheBound", [](const Track& t) { return groupedBefore(t.bytes, STREAMS_BOUND); },
     TOO_MANY_STREAMS},
    // Bounds hold over the whole file: two links each within them, over
    // them together.
    {"TwoLinksOverTheEntriesBoundTogether",
     [](const Track& t) {
         const std::vector<ExtraBook> half(2, {65536});
         return chained({fixtures::withExtras(t.bytes, half, {}, 1), fixtures::withExtras(t.bytes, half, {}, 2)});
     },
     BOOKS_TOO_LARGE},
    {"TwoLinksOverTheValuesBoundTogether",
     [](const Track& t) {
         const std::vector<ExtraBook> half = booksOfValues(FILE_VALUES_BOUND / 2);
         return chained({fixtures::withExtras(t.bytes, half, {}, 1), fixtures::withExtras(t.bytes, half, {}, 2)});
     },
     BOOKS_TOO_LARGE},
    {"TwoLinksOverTheResidueBoundTogether",
     [](const Track& t) {
         const std::vector<ExtraResidue> half = residuesOfCells(CELLS_BOUND / 2);
         return chained({fixtures::withExtras(t.bytes, CLASSBOOKS, half, 1),
                         fixtures::withExtras(t.bytes, CLASSBOOKS, half, 2)});
     },
     RESIDUES_TOO_LARGE},
    // A second link whose book is over the bound, beyond the first piece
    // of the file the walk reads.
    {"ALinkOverTheBoundFarIntoTheFile",
     [](const Track& t) {
         return chained({withCommentOf(t.bytes, 70000), fixtures::withExtras(t.bytes, {{65537}}, {}, 2)});
     },
     BOOKS_TOO_LARGE},
    // Bytes that belong to no page.
    {"JunkAfterAtTheBound", [](const Track& t) { return withJunk(t.bytes, UNPAGED_BOUND); }, nullptr},
    {"JunkAfterOneByteOver", [](const Track& t) { return withJunk(t.bytes, UNPAGED_BOUND + 1); }, UNPAGED},
    // Files of the largest size, and a byte over: a stream of another
    // kind beside the track's filling nearly all of it, and the last few
    // kilobytes unpaged.
    {"AsLargeAsAnyTrack",
     [](const Track& t) { return ofSize(fixtures::besideAnotherStream(t.bytes, FILE_BOUND - 100000), FILE_BOUND); }, nullptr},
    {"LargerThanAnyTrackByAByte",
     [](const Track& t) { return ofSize(fixtures::besideAnotherStream(t.bytes, FILE_BOUND - 100000), FILE_BOUND + 1); },
     TOO_LARGE},
    // Headers, each gathered whole: a comment header padded to bring them
    // to the bound, and a byte over.
    {"HeadersAtTheBound", [](const Track& t) { return withCommentOf(t.bytes, commentFilling(t, HEADERS_BOUND)); },
     nullptr},
    {"HeadersOneByteOver",
     [](const Track& t) { return withCommentOf(t.bytes, commentFilling(t, HEADERS_BOUND) + 1); }, HEADERS_TOO_LARGE},
    // Comments, each kept apart by the library.
    {"CommentsAtTheBound", [](const Track& t) { return withComments(t.bytes, COMMENTS_BOUND); }, nullptr},
    {"ACommentOverTheBound", [](const Track& t) { return withComments(t.bytes, COMMENTS_BOUND + 1); },
     TOO_MANY_COMMENTS},
    {"CommentsOverTheBoundInTwoLinks",
     [](const Track& t) {
         return chained({withComments(t.bytes, COMMENTS_BOUND / 2), inStream(withComments(t.bytes, COMMENTS_BOUND / 2 + 1), 2)});
     },
     TOO_MANY_COMMENTS},
    // Files the library plays, which the walk must not refuse.
    {"NumberedFromPageFive", [](const Track& t) { return numberedFrom(t.bytes, 5); }, nullptr},
    // Whole, then pages of a stream that never begins: said as it is.
    {"FollowedByStrayPages", [](const Track& t) { return withStrayPages(t.bytes); }, STRAY_PAGES},
    {"ItsSetupCutShort",
     [](const Track& t) {
         std::vector<fixtures::OggPacket> packets = fixtures::oggPackets(t.bytes);
         packets[2].bytes.resize(packets[2].bytes.size() * 3 / 4);
         return fixtures::oggFileOf(packets, 1);
     },
     SETUP_UNREADABLE},
};

std::string caseName(const ::testing::TestParamInfo<TrackCase>& info) { return info.param.name; }

// The case's file, made from the three-second track.
Bytes made(const TrackCase& c) {
    const Track& track = threeSeconds();
    EXPECT_GT(track.own.residuesEnd, 0);
    const Bytes bytes = c.make(track);
    EXPECT_FALSE(bytes.empty());
    return bytes;
}

struct ACraftedTrack : ::testing::TestWithParam<TrackCase> {};

TEST_P(ACraftedTrack, IsJudgedFromItsBytes) {
    const Bytes bytes = made(GetParam());
    ASSERT_FALSE(bytes.empty());
    const char* refused = trackRefusal(bytes.data(), bytes.size());
    EXPECT_STREQ(refused, GetParam().why);
}

struct ACraftedTrackLoaded : fixtures::SoundKitTest, ::testing::WithParamInterface<TrackCase> {};

// Through the game's own loading, from a file: what the walk passes the
// library plays, and what it refuses is said in one line.
TEST_P(ACraftedTrackLoaded, PlaysOrIsRefusedInOneLine) {
    const Bytes bytes = made(GetParam());
    ASSERT_FALSE(bytes.empty());
    const std::string path = temp.file("crafted.ogg");
    ASSERT_TRUE(fixtures::writeBytes(path, bytes));
    fixtures::expectTrackLoad(path, GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(Tracks, ACraftedTrack, ::testing::ValuesIn(TRACK_CASES), caseName);
INSTANTIATE_TEST_SUITE_P(Tracks, ACraftedTrackLoaded, ::testing::ValuesIn(TRACK_CASES), caseName);

// Bits flipped in the identification and set-up headers, a fixed set of
// them, alone and with a whole link after: each file loads (perhaps
// silent) or is refused, with a line at most and never a crash.
struct ADamagedHeader : fixtures::SoundKitTest {};

TEST_F(ADamagedHeader, LoadsOrIsRefusedInALineAtMost) {
    const Track& track = threeSeconds();
    const std::vector<fixtures::OggPacket> packets = fixtures::oggPackets(track.bytes);
    ASSERT_GT(packets.size(), 3u);
    std::mt19937 random(12345);
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        HeadlessReset();
        HeadlessSetBaseFolder("");
        InitializeKit();
        std::vector<fixtures::OggPacket> damaged = packets;
        Bytes& header = damaged[i % 3 == 0 ? 0 : 2].bytes;
        for (int flip = 0; flip <= i % 4; ++flip) {
            // Past the packet's mark, which the library checks first.
            const size_t bit = 56 + random() % (header.size() * 8 - 56);
            header[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        }
        Bytes file = fixtures::oggFileOf(damaged, 1);
        if (i % 5 == 4) file = chained({file, inStream(track.bytes, 7)});
        const std::string path = temp.file("damaged.ogg");
        ASSERT_TRUE(fixtures::writeBytes(path, file));
        const int handle = LoadSoundFile(path.c_str(), 3, -1);
        if (handle >= 0) StartSound(handle, SOUND_PLAY_BACKGROUND, 1);
        refused += handle < 0 ? 1 : 0;
        EXPECT_LE(HeadlessReports().size(), 1u);
        if (handle < 0) {
            EXPECT_EQ(HeadlessReports().size(), 1u);
        }
        EXPECT_LE(coreSoundSamplesHeld(), 2 * 3LL * 44100 * 2);
    }
    // Most flips break the headers; some land where they change nothing.
    EXPECT_GT(refused, 100);
    EXPECT_LT(refused, 300);
}

// What the walk counts is what the headers hold, over every stream.
TEST(TrackTotals, CountWhatEveryStreamsHeadersHold) {
    const Track& track = threeSeconds();
    ASSERT_GT(track.own.residuesEnd, 0);
    // As the game's encoder makes a track: two residues of ten
    // classifications on a 2-dimension classbook.
    EXPECT_EQ(track.own.residueCells, 400);
    const std::vector<ExtraBook> books = {{16, 2, 2}, {65}, {64, 4096, 1}};
    const Bytes first = fixtures::withExtras(track.bytes, books, {{0, 3}}, 1);
    const Bytes file = chained({first, inStream(track.bytes, 2), withJunk({}, 1000)});
    TrackTotals totals;
    ASSERT_EQ(trackRefusal(file.data(), file.size(), &totals), nullptr);
    EXPECT_EQ(totals.streams, 2);
    EXPECT_EQ(totals.bytes, static_cast<long long>(file.size()));
    EXPECT_EQ(totals.unpagedBytes, 1000);
    EXPECT_EQ(totals.entries, 2 * track.own.entries + 16 + 65 + 64);
    EXPECT_EQ(totals.values, 2 * track.own.values + 32 + (1 << 18));
    EXPECT_EQ(totals.comments, 0);
    long long headerBytes = 0;
    for (const Bytes* link : {&first, &track.bytes}) {
        const std::vector<fixtures::OggPacket> packets = fixtures::oggPackets(*link);
        for (int i = 0; i < 3; ++i) headerBytes += static_cast<long long>(packets[i].bytes.size());
    }
    EXPECT_EQ(totals.headerBytes, headerBytes);
    EXPECT_EQ(totals.residueCells, 2 * track.own.residueCells + 3 * 3 * 2);
}

// A header padded far beyond the bound is refused once the bound is
// passed, not read whole first.
TEST(TrackTotals, StopAtAPaddedHeaderAsSoonAsItPassesTheBound) {
    const Bytes file = withCommentOf(threeSeconds().bytes, 8u << 20);
    TrackTotals totals;
    EXPECT_STREQ(trackRefusal(file.data(), file.size(), &totals), HEADERS_TOO_LARGE);
    EXPECT_GT(totals.headerBytes, static_cast<long long>(HEADERS_BOUND));
    EXPECT_LT(totals.headerBytes, static_cast<long long>(HEADERS_BOUND) + 65536);
    // Read up to the page that passed it, in pieces of 64 KiB.
    EXPECT_LT(totals.bytes, static_cast<long long>(HEADERS_BOUND) + 2 * 65536);
}

// The entries of a file are bounded as its values are: one link at the
// bound plays, any more is refused.
TEST(TrackTotals, BoundTheEntriesOfTheWholeFile) {
    const Track& track = threeSeconds();
    const long long left = ENTRIES_BOUND - track.own.entries;
    std::vector<ExtraBook> books(static_cast<size_t>(left / 65536), {65536});
    books.push_back({static_cast<uint32_t>(left % 65536)});
    const Bytes atBound = fixtures::withExtras(track.bytes, books, {}, 1);
    EXPECT_EQ(trackRefusal(atBound.data(), atBound.size()), nullptr);
    books.back().entries += 1;
    const Bytes over = fixtures::withExtras(track.bytes, books, {}, 1);
    EXPECT_STREQ(trackRefusal(over.data(), over.size()), BOOKS_TOO_LARGE);
}

}  // namespace
