// The generator of the game's Data folder: every picture, sound effect and
// music track the game loads, made from code so that two runs give the same
// bytes.
#pragma once

#include <string>

// Each writes its files into the given folder (which must exist) and returns
// false when a file could not be written.
bool writeScenePictures(const std::string& graphicFolder);
bool writeSpritePictures(const std::string& graphicFolder);
bool writeBossPictures(const std::string& graphicFolder);
bool writeMapChips(const std::string& graphicFolder);
bool writeSoundEffects(const std::string& soundFolder);
bool writeMusicTracks(const std::string& musicFolder);
