#include "shell/data_file.h"

#include "platform/kit.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int BYTES_PER_VALUE = 4;

int decodeValue(const unsigned char bytes[BYTES_PER_VALUE]) {
    const uint32_t raw = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                         (static_cast<uint32_t>(bytes[2]) << 16) |
                         (static_cast<uint32_t>(bytes[3]) << 24);
    return static_cast<int32_t>(raw);
}

void encodeValue(int value, unsigned char bytes[BYTES_PER_VALUE]) {
    const uint32_t raw = static_cast<uint32_t>(value);
    bytes[0] = static_cast<unsigned char>(raw & 0xFF);
    bytes[1] = static_cast<unsigned char>((raw >> 8) & 0xFF);
    bytes[2] = static_cast<unsigned char>((raw >> 16) & 0xFF);
    bytes[3] = static_cast<unsigned char>((raw >> 24) & 0xFF);
}

// The names the kit gives the fresh files of a save: the file's own name,
// ".tmp" and a decimal number, nothing more.
bool isTemporaryName(const std::string& name, const std::string& prefix) {
    constexpr size_t MAX_TAG_DIGITS = 20;  // a 64-bit tag
    if (name.size() <= prefix.size() || name.size() > prefix.size() + MAX_TAG_DIGITS ||
        name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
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
        if (std::fread(bytes, 1, BYTES_PER_VALUE, file) != BYTES_PER_VALUE) {
            break;
        }
        values[read] = decodeValue(bytes);
        ++read;
    }
    std::fclose(file);
    return read;
}

void removeLeftoverTemporaries(const char* path) {
    const std::filesystem::path target(ResolveDataPath(path));
    const std::string prefix = target.filename().string() + ".tmp";
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!isTemporaryName(name, prefix)) {
            continue;
        }
        // Only a plain file, as the writer makes it: never a folder, nor a
        // link (or whatever it points at) that only looks like one.
        std::error_code statusError;
        if (entry->symlink_status(statusError).type() != std::filesystem::file_type::regular) {
            continue;
        }
        std::filesystem::remove(entry->path(), statusError);
    }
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
