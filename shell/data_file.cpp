#include "shell/data_file.h"

#include "platform/kit.h"

#include <atomic>
#include <chrono>
#include <cstdint>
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

}  // namespace

int readDataRecord(const char* path, int* values, int count) {
    std::ifstream file(ResolveDataPath(path), std::ios::binary);
    if (!file.is_open()) {
        return -1;
    }
    int read = 0;
    while (read < count) {
        unsigned char bytes[BYTES_PER_VALUE];
        file.read(reinterpret_cast<char*>(bytes), BYTES_PER_VALUE);
        if (file.gcount() != BYTES_PER_VALUE) {
            break;
        }
        values[read] = decodeValue(bytes);
        ++read;
    }
    return read;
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
