// The generator of the game's Data folder: every picture, sound effect and
// music track the game loads, made from code so that two runs give the same
// bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Each writes its files into the given folder (which must exist) and returns
// false when a file could not be written.
bool writeScenePictures(const std::string& graphicFolder);
bool writeSpritePictures(const std::string& graphicFolder);
bool writeBossPictures(const std::string& graphicFolder);
bool writeMapChips(const std::string& graphicFolder);
bool writeSoundEffects(const std::string& soundFolder);
bool writeMusicTracks(const std::string& musicFolder);

// Little-endian header fields at the end of a file's bytes.
inline void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

inline void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Writes a whole file at once; false when any of it could not be written.
inline bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}
