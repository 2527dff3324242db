/*
 * Stores arrays of ints as 4 bytes each, lowest byte first, whatever the machine's own byte order.
 * readDataRecord decodes whole values until it has count of them or the file ends, and leaves the
 * rest of the caller's array as it was. writeDataRecord encodes everything into one buffer and
 * hands it to WriteDataFile in a single call.
 */
#include "shell/data_file.h"

#include "platform/kit.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int BYTES_PER_VALUE = 4;

int decodeValue(const unsigned char bytes[BYTES_PER_VALUE]) {
    const uint32_t raw = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                         (static_cast<uint32_t>(bytes[2]) << 16) |
                         (static_cast<uint32_t>(bytes[3]) << 24);
    // Going back through int32_t turns a set top bit into a negative value, so the bytes FF FF FF
    // FF read as -1.
    return static_cast<int32_t>(raw);
}

void encodeValue(int value, unsigned char bytes[BYTES_PER_VALUE]) {
    // The cast to uint32_t keeps the shifts defined for negative values; -2 is written as FE FF FF
    // FF.
    const uint32_t raw = static_cast<uint32_t>(value);
    bytes[0] = static_cast<unsigned char>(raw & 0xFF);
    bytes[1] = static_cast<unsigned char>((raw >> 8) & 0xFF);
    bytes[2] = static_cast<unsigned char>((raw >> 16) & 0xFF);
    bytes[3] = static_cast<unsigned char>((raw >> 24) & 0xFF);
}

}  // namespace

int readDataRecord(const char* path, int* values, int count) {
    // Only a plain file is read; a missing one is the first start, not a fault.
    const char* problem = nullptr;
    std::FILE* file = OpenDataFile(path, &problem);
    if (file == nullptr) {
        if (problem != nullptr) {
            ReportDataProblem(path, problem);
        }
        return -1;
    }
    int read = 0;
    while (read < count) {
        unsigned char bytes[BYTES_PER_VALUE];
        // A short read ends the loop, so a partial last value never overwrites the default the
        // caller put in its slot.
        if (std::fread(bytes, 1, BYTES_PER_VALUE, file) != BYTES_PER_VALUE) {
            break;
        }
        values[read] = decodeValue(bytes);
        ++read;
    }
    std::fclose(file);
    return read;
}

void writeDataRecord(const char* path, const int* values, int count) {
    std::vector<unsigned char> bytes(static_cast<size_t>(count) * BYTES_PER_VALUE);
    for (int i = 0; i < count; ++i) {
        encodeValue(values[i], &bytes[static_cast<size_t>(i) * BYTES_PER_VALUE]);
    }
    const char* problem = nullptr;
    if (WriteDataFile(path, bytes.data(), bytes.size(), &problem) != 0) {
        ReportSaveProblem(path, problem);
    }
}
