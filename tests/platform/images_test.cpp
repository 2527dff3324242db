// The image store: loading, cutting sheets into cells, sizes and release.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "fixtures/files.h"

namespace {

// Every test starts from HeadlessReset and an empty base folder, so image counts, reports and the
// draw target are fresh, and relative paths are used as given.
struct ImageFixture : ::testing::Test {
    // Gives each test its own folder; file() names a path inside it, where the sheets and pictures
    // are written.
    fixtures::TempFolder temp;
    void SetUp() override {
        HeadlessReset();
        HeadlessSetBaseFolder("");
    }
};

// A sheet whose cells are filled with colour 0x10 * (cell + 1), with one
// marker pixel of 0xFFFFFF at each cell's top left.
std::vector<uint32_t> sheetPixels(int across, int down, int cw, int ch, int extraW = 0, int extraH = 0) {
    // With 3 x 4 pixel cells in a 3 by 2 grid and extras 5 and 2, the sheet is 17 x 8, and pixels
    // outside the grid keep 0x00ABCDEF.
    int w = across * cw + extraW, h = down * ch + extraH;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0x00ABCDEF);
    for (int row = 0; row < down; ++row)
        for (int col = 0; col < across; ++col)
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x)
                    pixels[(row * ch + y) * w + col * cw + x] =
                        (x == 0 && y == 0) ? 0xFFFFFFu : 0x10u * static_cast<uint32_t>(row * across + col + 1);
    return pixels;
}

TEST_F(ImageFixture, CellsAreCutRowByRowFromTheTopLeft) {
    const int across = 3, down = 2, cw = 4, ch = 3;
    // The sheet is larger than the grid: the extra pixels are ignored.
    std::string path = temp.file("sheet.bmp");
    ASSERT_TRUE(fixtures::writeBmp(path, across * cw + 5, down * ch + 2,
                                   sheetPixels(across, down, cw, ch, 5, 2), 24));
    // Seeded with 77 so that a cell left unwritten would show up as a repeated handle in the
    // distinctness check below.
    int handles[5] = {77, 77, 77, 77, 77};
    // Five cells from a 3 by 2 grid: cells 3 and 4 come from the second row, and the sixth grid
    // cell is never asked for.
    EXPECT_EQ(LoadImageCells(path.c_str(), 5, across, down, cw, ch, handles, 0), 0);
    for (int cell = 0; cell < 5; ++cell) {
        SCOPED_TRACE(cell);
        ASSERT_GE(handles[cell], 0);
        for (int other = 0; other < cell; ++other) EXPECT_NE(handles[cell], handles[other]);
        int w = -1, h = -1;
        EXPECT_EQ(GetImageSize(handles[cell], &w, &h), 0);
        EXPECT_EQ(w, cw);
        EXPECT_EQ(h, ch);
        // Cleared so that pixels just past the drawn cell read 0, showing exactly cw x ch pixels
        // were drawn and nothing of a neighbour or the extra margin.
        ClearDrawTarget();
        DrawImageAt(100, 100, handles[cell], 0);
        EXPECT_EQ(HeadlessPixel(100, 100), 0xFFFFFFu);
        EXPECT_EQ(HeadlessPixel(101, 100), 0x10u * (cell + 1));
        // Bottom right of a 4 x 3 cell drawn at (100,100) is (103,102).
        EXPECT_EQ(HeadlessPixel(100 + cw - 1, 100 + ch - 1), 0x10u * (cell + 1));
        EXPECT_EQ(HeadlessPixel(100 + cw, 100), 0u);
        EXPECT_EQ(HeadlessPixel(100, 100 + ch), 0u);
    }
    // Only the five cells are held; the sheet itself does not stay as an image.
    EXPECT_EQ(HeadlessImageCount(), 5);
}

struct FailedSheetCase {
    const char* what;
    int sheetW, sheetH;  // 0: no file at all
    int count, across, down, cw, ch;
};

TEST_F(ImageFixture, AMissingOrTooSmallSheetGivesMinusOneEverywhere) {
    // A 2 by 2 grid of 8 x 8 cells needs a 16 x 16 sheet; each case breaks that by one pixel, one
    // cell too many, or a zero width.
    const FailedSheetCase cases[] = {
        {"missing file", 0, 0, 4, 2, 2, 8, 8},
        {"one column short", 15, 16, 4, 2, 2, 8, 8},
        {"one row short", 16, 15, 4, 2, 2, 8, 8},
        {"more cells than the grid", 16, 16, 5, 2, 2, 8, 8},
        {"zero cell width", 16, 16, 4, 2, 2, 0, 8},
    };
    for (const FailedSheetCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset per case, since each case expects no images held afterwards.
        HeadlessReset();
        std::string path = temp.file("failed.bmp");
        // Removed so the missing-file case cannot pick up the previous case's sheet.
        std::filesystem::remove(path);
        if (c.sheetW > 0) {
            ASSERT_TRUE(fixtures::writeBmp(path, c.sheetW, c.sheetH, std::vector<uint32_t>(c.sheetW * c.sheetH, 0x777777)));
        }
        // One spare slot holding 1234 catches writes past the requested count.
        std::vector<int> handles(c.count + 1, 1234);
        EXPECT_NE(LoadImageCells(path.c_str(), c.count, c.across, c.down, c.cw, c.ch, handles.data(), 0), 0);
        // On failure every requested slot is set to -1, not only the ones that failed.
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(handles[i], -1) << "cell " << i;
        EXPECT_EQ(handles[c.count], 1234) << "written past the cells";
        EXPECT_EQ(HeadlessImageCount(), 0);
    }
}

TEST_F(ImageFixture, AFailedLoadGivesMinusOneAndNoSize) {
    EXPECT_EQ(LoadImageFile(temp.file("absent.bmp").c_str(), 0), -1);
    std::string garbage = temp.file("garbage.bmp");
    // Starts with the BMP signature, so it gets past the first check but has no usable header.
    ASSERT_TRUE(fixtures::writeBytes(garbage, fixtures::bytesOf("BM not really a bitmap")));
    EXPECT_EQ(LoadImageFile(garbage.c_str(), 0), -1);
    // -1 is never a handle, and after the reset 0 and 3 hold nothing; each must zero both outputs.
    for (int handle : {-1, 0, 3}) {
        int w = 99, h = 99;
        GetImageSize(handle, &w, &h);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
    }
}

// A 32-bit uncompressed BMP whose header gives width x height (a negative
// height stores the rows top down) followed by `pixelBytes` bytes of pixels.
bool writeBmpHeader(const std::string& path, int32_t width, int32_t height, size_t pixelBytes) {
    std::vector<uint8_t> bytes;
    fixtures::putText(bytes, "BM");
    // Declared file size is 54 header bytes plus the pixels actually written, however many the
    // width and height call for.
    fixtures::put32(bytes, static_cast<uint32_t>(54 + pixelBytes));
    fixtures::put32(bytes, 0);
    // 54 is the 14 byte file header plus the 40 byte information header.
    fixtures::put32(bytes, 54);  // where the pixels start
    fixtures::put32(bytes, 40);
    fixtures::put32(bytes, static_cast<uint32_t>(width));
    fixtures::put32(bytes, static_cast<uint32_t>(height));
    fixtures::put16(bytes, 1);
    fixtures::put16(bytes, 32);
    for (int i = 0; i < 6; ++i) fixtures::put32(bytes, 0);  // uncompressed, sizes, resolution, palette
    // The pixel bytes are filled with 0x40.
    bytes.resize(bytes.size() + pixelBytes, 0x40);
    return fixtures::writeBytes(path, bytes);
}

long peakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is the process's peak resident size (kilobytes on Linux), a high-water mark that
    // never falls.
    return usage.ru_maxrss;
}

TEST_F(ImageFixture, ABitmapClaimingAHugeSizeIsRefusedWithoutTakingTheMemory) {
    struct Claim {
        int32_t width, height;
        size_t pixelBytes;
    };
    // A few thousand bytes of file that claim megabytes of pixels that are
    // not there, or gigabytes. Growing claims: the peak only shows a rise.
    const Claim claims[] = {{6000, 6000, 4000}, {6000, -6000, 4000}, {20000, 20000, 400}, {-20000, 20000, 400},
                            {1, INT32_MIN, 400},  {4097, 1, 4097 * 4}};
    for (const Claim& c : claims) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        std::string path = temp.file("claim.bmp");
        ASSERT_TRUE(writeBmpHeader(path, c.width, c.height, c.pixelBytes));
        const long before = peakMemoryKb();
        EXPECT_EQ(LoadImageFile(path.c_str(), 0), -1);
        // 64 * 1024 kilobytes is 64 megabytes, far below any of the claims.
        EXPECT_LT(peakMemoryKb() - before, 64 * 1024) << "kilobytes taken for a failed load";
    }
    EXPECT_EQ(HeadlessImageCount(), 0);
    // Honest files of those shapes, wide and top down, load.
    const Claim honest[] = {{4096, 2, 4096 * 2 * 4}, {3, -2, 3 * 2 * 4}};
    for (const Claim& c : honest) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        std::string path = temp.file("honest.bmp");
        ASSERT_TRUE(writeBmpHeader(path, c.width, c.height, c.pixelBytes));
        int handle = LoadImageFile(path.c_str(), 0);
        int w = 0, h = 0;
        GetImageSize(handle, &w, &h);
        EXPECT_EQ(w, c.width);
        // A top-down picture reports its height as a positive number.
        EXPECT_EQ(h, std::abs(c.height));
    }
}

// An 8-bit run-length BMP of width x height whose pixels are a single
// end-of-picture code: a few hundred bytes, whatever the size it claims.
bool writeRle8Bmp(const std::string& path, int32_t width, int32_t height) {
    std::vector<uint8_t> bytes;
    // Pixels start after the 54 header bytes and a 256 entry palette of 4 bytes each, at 1078.
    const uint32_t pixelsAt = 54 + 256 * 4;
    fixtures::putText(bytes, "BM");
    // The whole file is the headers, palette and two bytes of run-length code.
    fixtures::put32(bytes, pixelsAt + 2);
    fixtures::put32(bytes, 0);
    fixtures::put32(bytes, pixelsAt);
    fixtures::put32(bytes, 40);
    fixtures::put32(bytes, static_cast<uint32_t>(width));
    fixtures::put32(bytes, static_cast<uint32_t>(height));
    fixtures::put16(bytes, 1);
    fixtures::put16(bytes, 8);
    // Compression 1 is the BMP code for 8-bit run-length encoding.
    fixtures::put32(bytes, 1);  // run-length encoded, 8 bits
    // Image size of 2 bytes, followed by resolution in pixels per metre, colours used and colours
    // important.
    fixtures::put32(bytes, 2);
    for (int i = 0; i < 2; ++i) fixtures::put32(bytes, 2835);
    fixtures::put32(bytes, 256);
    fixtures::put32(bytes, 0);
    // A grey palette: entry i has each channel equal to i.
    for (uint32_t i = 0; i < 256; ++i) fixtures::put32(bytes, i * 0x010101u);
    bytes.push_back(0);
    bytes.push_back(1);  // end of the picture
    return fixtures::writeBytes(path, bytes);
}

TEST_F(ImageFixture, CompressedPicturesAreBoundedBySideAndByAllPicturesHeld) {
    // 8192 x 8192 claimed in a kilobyte: beyond the side bound, refused
    // before anything is set aside.
    std::string huge = temp.file("huge.bmp");
    ASSERT_TRUE(writeRle8Bmp(huge, 8192, 8192));
    const long before = peakMemoryKb();
    EXPECT_EQ(LoadImageFile(huge.c_str(), 0), -1);
    EXPECT_LT(peakMemoryKb() - before, 64 * 1024) << "kilobytes taken for a failed load";
    int cells[4];
    EXPECT_EQ(LoadImageCells(huge.c_str(), 4, 2, 2, 16, 16, cells, 0), -1);
    EXPECT_EQ(cells[0], -1);

    // Pictures within the side bound load until all of them together would
    // pass the budget of 4096 x 4096 pixels: two halves fit, a third is refused.
    std::string half = temp.file("half.bmp");
    // 4096 x 2048 is 8,388,608 pixels, half of the 16,777,216 pixel budget, so two reach it
    // exactly and are still accepted.
    ASSERT_TRUE(writeRle8Bmp(half, 4096, 2048));
    EXPECT_GE(LoadImageFile(half.c_str(), 0), 0);
    EXPECT_GE(LoadImageFile(half.c_str(), 0), 0);
    EXPECT_EQ(LoadImageFile(half.c_str(), 0), -1);
    std::string small = temp.file("small.bmp");
    ASSERT_TRUE(fixtures::writeBmp(small, 2, 2, fixtures::numberedPixels(2, 2)));
    // Even 4 more pixels are refused once the budget is used up.
    EXPECT_EQ(LoadImageFile(small.c_str(), 0), -1);
    EXPECT_EQ(HeadlessImageCount(), 2);
    // Released, the room is there again.
    ReleaseAllImages(0);
    EXPECT_GE(LoadImageFile(half.c_str(), 0), 0);
    EXPECT_GE(LoadImageFile(small.c_str(), 0), 0);

    const std::vector<std::string> reports = HeadlessReports();
    // Four reports for four failures: the huge file refused as a whole and as cells, then the
    // third half and the small picture; successful loads add none.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0], "cannot load " + huge + ": picture too large");
    EXPECT_EQ(reports[1], "cannot load " + huge + ": picture too large");
    EXPECT_EQ(reports[2], "cannot load " + half + ": no room left for more pictures");
    EXPECT_EQ(reports[3], "cannot load " + small + ": no room left for more pictures");
}

TEST_F(ImageFixture, OnlyPlainFilesAreReadAndEveryFailureIsReported) {
    // A named pipe nobody writes to would hold a reader for good.
    std::string pipe = temp.file("pipe.bmp");
    // Opening a FIFO for reading blocks until a writer appears, so a loader that opened it would
    // hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::string folder = temp.file("folder.bmp");
    std::filesystem::create_directory(folder);
    std::string text = temp.file("text.bmp");
    ASSERT_TRUE(fixtures::writeBytes(text, fixtures::bytesOf("no picture")));
    std::string narrow = temp.file("narrow.bmp");
    ASSERT_TRUE(fixtures::writeBmp(narrow, 4, 4, fixtures::numberedPixels(4, 4)));
    struct Case {
        std::string path;
        const char* why;
        bool cells;
    };
    // The pipe is tried through both loaders; the 4 x 4 picture is narrower than two 4 pixel cells
    // across, which need 8.
    const Case cases[] = {{temp.file("absent.bmp"), "no such file", false},
                          {pipe, "not a regular file", false},
                          {pipe, "not a regular file", true},
                          {folder, "not a regular file", false},
                          {text, "not a picture", false},
                          {narrow, "smaller than its cells", true}};
    for (const Case& c : cases) {
        int handles[2];
        if (c.cells) EXPECT_EQ(LoadImageCells(c.path.c_str(), 2, 2, 1, 4, 4, handles, 0), -1) << c.path;
        else EXPECT_EQ(LoadImageFile(c.path.c_str(), 0), -1) << c.path;
    }
    const std::vector<std::string> reports = HeadlessReports();
    // Exactly one report per failed case, in the same order.
    ASSERT_EQ(reports.size(), std::size(cases));
    for (size_t i = 0; i < reports.size(); ++i) {
        // find() returning 0 means the report begins with the prefix.
        EXPECT_EQ(reports[i].find("cannot load " + cases[i].path + ": "), 0u) << reports[i];
        EXPECT_NE(reports[i].find(cases[i].why), std::string::npos) << reports[i];
    }
    EXPECT_EQ(HeadlessImageCount(), 0);
}

TEST_F(ImageFixture, WholeImagesKeepTheirPixelsAndSize) {
    // At 24 bits a 7 pixel row is 21 bytes, which the BMP format pads to 24; at 32 bits there is
    // no padding.
    for (int bits : {24, 32}) {
        SCOPED_TRACE(bits);
        std::string path = temp.file("whole.bmp");
        std::vector<uint32_t> pixels = fixtures::numberedPixels(7, 5);
        ASSERT_TRUE(fixtures::writeBmp(path, 7, 5, pixels, bits));
        int handle = LoadImageFile(path.c_str(), 0);
        ASSERT_GE(handle, 0);
        int w = 0, h = 0;
        GetImageSize(handle, &w, &h);
        EXPECT_EQ(w, 7);
        EXPECT_EQ(h, 5);
        DrawImageAt(0, 0, handle, 0);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) EXPECT_EQ(HeadlessPixel(x, y), pixels[y * 7 + x]);
    }
}

TEST_F(ImageFixture, ReleaseAllImagesFreesEveryHandle) {
    std::string path = temp.file("one.bmp");
    ASSERT_TRUE(fixtures::writeBmp(path, 2, 2, {1, 2, 3, 4}));
    int first = LoadImageFile(path.c_str(), 0);
    int second = LoadImageFile(path.c_str(), 0);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_EQ(HeadlessImageCount(), 2);
    // Returns 0 and leaves no images held.
    EXPECT_EQ(ReleaseAllImages(0), 0);
    EXPECT_EQ(HeadlessImageCount(), 0);
    int w = 9, h = 9;
    // A released handle reports size 0, and drawing it leaves the cleared target untouched.
    GetImageSize(second, &w, &h);
    EXPECT_EQ(w, 0);
    ClearDrawTarget();
    DrawImageAt(0, 0, first, 0);
    EXPECT_EQ(HeadlessPixel(0, 0), 0u);
}

TEST_F(ImageFixture, DataPathsAreFoundBesideTheProgram) {
    HeadlessSetBaseFolder(temp.path.string());
    ASSERT_TRUE(fixtures::writeBmp(temp.file("Data/Graphic/Tile.bmp"), 3, 2, fixtures::numberedPixels(3, 2)));
    // Found only because a name starting with Data/ is joined to the base folder.
    int handle = LoadImageFile("Data/Graphic/Tile.bmp", 0);
    EXPECT_GE(handle, 0);
    EXPECT_EQ(ResolveDataPath("Data/Dat/Save.dat"), (temp.path / "Data/Dat/Save.dat").string());
    // Absolute paths and names outside Data/ are returned unchanged.
    EXPECT_EQ(ResolveDataPath("/abs/Data/x"), "/abs/Data/x");
    EXPECT_EQ(ResolveDataPath("Other/x"), "Other/x");
    HeadlessSetBaseFolder("");
    // With an empty base folder even Data/ paths are left as given.
    EXPECT_EQ(ResolveDataPath("Data/Dat/Save.dat"), "Data/Dat/Save.dat");
}

}  // namespace
