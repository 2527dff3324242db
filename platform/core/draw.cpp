// The 640 x 480 software frame, the image store and the primitives.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "platform/core/core.h"

namespace {

// A stretch of pixels of one row that are not black: [start, end).
struct OpaqueRun {
    int32_t start;
    int32_t end;
};

struct StoredImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, row by row
    // Colour-keyed drawing copies only the opaque runs of each row, found
    // once when the image is stored: row y's runs are
    // runs[rowRuns[y], rowRuns[y + 1]), left to right.
    std::vector<OpaqueRun> runs;
    std::vector<uint32_t> rowRuns;
    // No black pixel at all (most map cells): drawn row by row whole.
    bool opaque = false;
};

uint32_t frame[KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT];
std::vector<StoredImage> images;

void findOpaqueRuns(StoredImage& image) {
    image.runs.clear();
    image.rowRuns.assign(static_cast<size_t>(image.height) + 1, 0);
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* row = &image.pixels[static_cast<size_t>(y) * image.width];
        for (int x = 0; x < image.width;) {
            while (x < image.width && row[x] == 0) ++x;
            const int start = x;
            while (x < image.width && row[x] != 0) ++x;
            if (x > start) image.runs.push_back({start, x});
        }
        image.rowRuns[static_cast<size_t>(y) + 1] = static_cast<uint32_t>(image.runs.size());
    }
    image.opaque = image.runs.size() == static_cast<size_t>(image.height) &&
                   std::all_of(image.runs.begin(), image.runs.end(),
                               [&](const OpaqueRun& run) { return run.start == 0 && run.end == image.width; });
}

// Copies the opaque runs of one row that fall within [left, right) of the
// image; dst is where the image's pixel `left` goes.
void copyOpaqueRuns(uint32_t* dst, const uint32_t* row, const OpaqueRun* run, const OpaqueRun* end, int left,
                    int right) {
    for (; run != end && run->start < right; ++run) {
        const int from = std::max(run->start, left);
        const int to = std::min(run->end, right);
        if (from < to) std::memcpy(dst + (from - left), row + from, sizeof(uint32_t) * (to - from));
    }
}

int storeImage(StoredImage&& image) {
    findOpaqueRuns(image);
    images.push_back(std::move(image));
    return static_cast<int>(images.size()) - 1;
}

// Reads a BMP into 0x00RRGGBB pixels; false, with a line for the player,
// when it cannot be read or would not fit beside the images already held.
bool readBitmap(const char* path, StoredImage& image) {
    if (path == nullptr) return false;
    std::string resolved = ResolveDataPath(path);
    long long pixelsLeft = CORE_IMAGE_PIXEL_BUDGET;
    for (const StoredImage& held : images) pixelsLeft -= static_cast<long long>(held.width) * held.height;
    const char* why = nullptr;
    if (coreReadBitmap(resolved, pixelsLeft, image.width, image.height, image.pixels, &why)) return true;
    coreReportLoadFailure(resolved, why);
    return false;
}

bool validImage(int handle) { return handle >= 0 && handle < static_cast<int>(images.size()); }

// Coordinates are taken wide, so that a shape far off the screen clips
// instead of wrapping round.
void fillSpan(long long y, long long x1, long long x2, uint32_t color) {
    // [x1, x2) on row y, clipped.
    if (y < 0 || y >= KIT_SCREEN_HEIGHT) return;
    x1 = std::max(x1, 0LL);
    x2 = std::min<long long>(x2, KIT_SCREEN_WIDTH);
    if (x1 >= x2) return;
    std::fill(frame + y * KIT_SCREEN_WIDTH + x1, frame + y * KIT_SCREEN_WIDTH + x2, color);
}

void plot(long long x, long long y, uint32_t color) {
    if (x >= 0 && x < KIT_SCREEN_WIDTH && y >= 0 && y < KIT_SCREEN_HEIGHT) frame[y * KIT_SCREEN_WIDTH + x] = color;
}

// The largest s with s * s <= v.
long long floorSqrt(long long v) {
    long long s = static_cast<long long>(std::sqrt(static_cast<double>(v)));
    while (s > 0 && s * s > v) --s;
    while ((s + 1) * (s + 1) <= v) ++s;
    return s;
}

}  // namespace

uint32_t* coreFrame() { return frame; }

int coreImageCount() { return static_cast<int>(images.size()); }

int ClearDrawTarget() {
    std::fill(std::begin(frame), std::end(frame), 0u);
    coreLogCall(KitOp::ClearDrawTarget, 0);
    return 0;
}

int LoadImageFile(const char* path, int flags) {
    StoredImage image;
    int handle = -1;
    if (readBitmap(path, image)) {
        try {
            handle = storeImage(std::move(image));
        } catch (const std::bad_alloc&) {
            coreReportLoadFailure(ResolveDataPath(path), "out of memory");
        }
    }
    coreLogCall(KitOp::LoadImageFile, handle, flags, 0, 0, 0, 0, 0, path);
    return handle;
}

int LoadImageCells(const char* path, int count, int across, int down, int cellWidth, int cellHeight,
                   int* handles, int flags) {
    int result = -1;
    if (handles != nullptr && count > 0) {
        for (int i = 0; i < count; ++i) handles[i] = -1;
        StoredImage sheet;
        bool fits = across > 0 && down > 0 && cellWidth > 0 && cellHeight > 0 &&
                    static_cast<long long>(across) * down >= count && readBitmap(path, sheet);
        if (fits && (static_cast<long long>(across) * cellWidth > sheet.width ||
                     static_cast<long long>(down) * cellHeight > sheet.height)) {
            coreReportLoadFailure(ResolveDataPath(path), "the picture is smaller than its cells");
            fits = false;
        }
        const size_t held = images.size();
        if (fits) try {
            for (int i = 0; i < count; ++i) {
                int left = (i % across) * cellWidth;
                int top = (i / across) * cellHeight;
                StoredImage cell;
                cell.width = cellWidth;
                cell.height = cellHeight;
                cell.pixels.resize(static_cast<size_t>(cellWidth) * cellHeight);
                for (int y = 0; y < cellHeight; ++y)
                    std::memcpy(&cell.pixels[static_cast<size_t>(y) * cellWidth],
                                &sheet.pixels[static_cast<size_t>(top + y) * sheet.width + left],
                                sizeof(uint32_t) * cellWidth);
                handles[i] = storeImage(std::move(cell));
            }
            result = 0;
        } catch (const std::bad_alloc&) {
            // Cells taken so far go again: the sheet loads whole or not at all.
            images.resize(held);
            for (int i = 0; i < count; ++i) handles[i] = -1;
            coreReportLoadFailure(ResolveDataPath(path), "out of memory");
        }
    }
    coreLogCall(KitOp::LoadImageCells, result, count, across, down, cellWidth, cellHeight, flags, path);
    return result;
}

int GetImageSize(int handle, int* width, int* height) {
    bool valid = validImage(handle);
    if (width != nullptr) *width = valid ? images[handle].width : 0;
    if (height != nullptr) *height = valid ? images[handle].height : 0;
    return valid ? 0 : -1;
}

int DrawImageAt(int x, int y, int handle, int transparent) {
    if (!validImage(handle)) {
        coreLogCall(KitOp::DrawImageAt, -1, x, y, handle, transparent);
        return -1;
    }
    const StoredImage& image = images[handle];
    // Visible part of the image in its own coordinates, computed wide so
    // that far-off positions cannot overflow.
    long long left = std::max(0LL, -static_cast<long long>(x));
    long long top = std::max(0LL, -static_cast<long long>(y));
    long long right = std::min<long long>(image.width, static_cast<long long>(KIT_SCREEN_WIDTH) - x);
    long long bottom = std::min<long long>(image.height, static_cast<long long>(KIT_SCREEN_HEIGHT) - y);
    if (left < right && top < bottom) {
        const int cx0 = static_cast<int>(left), cx1 = static_cast<int>(right);
        for (int iy = static_cast<int>(top); iy < static_cast<int>(bottom); ++iy) {
            uint32_t* dst = frame + static_cast<size_t>(y + iy) * KIT_SCREEN_WIDTH + (x + cx0);
            const uint32_t* row = &image.pixels[static_cast<size_t>(iy) * image.width];
            if (transparent && !image.opaque) {
                const OpaqueRun* runs = image.runs.data();
                copyOpaqueRuns(dst, row, runs + image.rowRuns[iy], runs + image.rowRuns[iy + 1], cx0, cx1);
            } else {
                std::memcpy(dst, row + cx0, sizeof(uint32_t) * (cx1 - cx0));
            }
        }
    }
    coreLogCall(KitOp::DrawImageAt, 0, x, y, handle, transparent);
    return 0;
}

int ReleaseAllImages(int filter) {
    images.clear();
    images.shrink_to_fit();
    coreLogCall(KitOp::ReleaseAllImages, 0, filter);
    return 0;
}

int ColorFromRgb(int red, int green, int blue) {
    red = std::clamp(red, 0, 255);
    green = std::clamp(green, 0, 255);
    blue = std::clamp(blue, 0, 255);
    return (red << 16) | (green << 8) | blue;
}

int DrawRectangle(int x1, int y1, int x2, int y2, int color, int filled) {
    const uint32_t c = static_cast<uint32_t>(color) & 0x00FFFFFFu;
    if (x1 < x2 && y1 < y2) {
        if (filled) {
            for (int y = std::max(y1, 0); y < std::min(y2, KIT_SCREEN_HEIGHT); ++y) fillSpan(y, x1, x2, c);
        } else {
            fillSpan(y1, x1, x2, c);
            fillSpan(y2 - 1, x1, x2, c);
            for (int y = std::max(y1 + 1, 0); y < std::min(y2 - 1, KIT_SCREEN_HEIGHT); ++y) {
                plot(x1, y, c);
                plot(x2 - 1, y, c);
            }
        }
    }
    coreLogCall(KitOp::DrawRectangle, 0, x1, y1, x2, y2, color, filled);
    return 0;
}

int DrawCircleAt(int x, int y, int radius, int color, int filled) {
    const uint32_t c = static_cast<uint32_t>(color) & 0x00FFFFFFu;
    // Every pixel whose centre lies within the radius: dx*dx + dy*dy <= r*r.
    // The outline is that disc's boundary: its pixels with a 4-neighbour outside.
    // Only the rows on screen are visited, so any centre and radius will do.
    if (radius >= 0) {
        const long long cx = x, cy = y, r = radius;
        const long long r2 = r * r;
        auto halfWidth = [&](long long dy) -> long long {
            if (dy * dy > r2) return -1;
            return floorSqrt(r2 - dy * dy);
        };
        const long long top = std::max(cy - r, 0LL);
        const long long bottom = std::min<long long>(cy + r, KIT_SCREEN_HEIGHT - 1);
        for (long long py = top; py <= bottom; ++py) {
            const long long dy = py - cy;
            const long long hw = halfWidth(dy);
            if (filled) {
                fillSpan(py, cx - hw, cx + hw + 1, c);
                continue;
            }
            // Pixels of this row not covered by the rows above and below
            // belong to the outline, and so do the row's two end pixels.
            const long long inner = std::min(halfWidth(dy - 1), halfWidth(dy + 1));
            if (inner < 0 || inner >= hw) {
                if (inner < 0) {
                    fillSpan(py, cx - hw, cx + hw + 1, c);
                } else {
                    plot(cx - hw, py, c);
                    plot(cx + hw, py, c);
                }
            } else {
                fillSpan(py, cx - hw, cx - inner, c);
                fillSpan(py, cx + inner + 1, cx + hw + 1, c);
            }
        }
    }
    coreLogCall(KitOp::DrawCircleAt, 0, x, y, radius, color, filled);
    return 0;
}
