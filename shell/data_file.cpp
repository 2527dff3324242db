#include "shell/data_file.h"

#include "platform/kit.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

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

// A name no other writer of the same folder picks at the same moment: the
// wall clock in nanoseconds, told apart within this run by a sequence number.
std::filesystem::path temporaryPathBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> sequence{0};
    const uint64_t tag =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) * 1024u +
        (sequence.fetch_add(1) % 1024u);
    std::filesystem::path temporary = target;
    temporary += ".tmp" + std::to_string(tag);
    return temporary;
}

// The names temporaryPathBeside gives: the file's own name, ".tmp" and the
// decimal tag, nothing more.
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
    const std::filesystem::path target(ResolveDataPath(path));
    std::error_code error;
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), error);
    }
    const std::filesystem::path temporary = temporaryPathBeside(target);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file.is_open()) {
            return;
        }
        for (int i = 0; i < count; ++i) {
            unsigned char bytes[BYTES_PER_VALUE];
            encodeValue(values[i], bytes);
            file.write(reinterpret_cast<const char*>(bytes), BYTES_PER_VALUE);
        }
        file.close();
        if (file.fail()) {
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
    }
}
