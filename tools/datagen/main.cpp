// korvath_datagen <output folder>: writes <output folder>/Data/Graphic,
// Data/Sound and Data/Music.
#include <cstdio>
#include <filesystem>
#include <string>

#include "datagen.h"

// Builds the Data folder under the one given argument: it creates the Graphic, Sound and Music
// subfolders, then runs each picture, sound and music writer into them. Each call stands before
// `&& ok`, so a failed writer never stops the later ones. The exit code is 2 for wrong usage, 1
// for a folder or file failure, 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder that receives Data>\n", argv[0]);
        return 2;
    }
    std::filesystem::path data = std::filesystem::path(argv[1]) / "Data";
    std::error_code error;
    for (const char* sub : {"Graphic", "Sound", "Music"}) {
        std::filesystem::create_directories(data / sub, error);
        if (error) {
            std::fprintf(stderr, "cannot create %s\n", (data / sub).string().c_str());
            return 1;
        }
    }
    std::string graphic = (data / "Graphic").string();
    bool ok = writeScenePictures(graphic);
    ok = writeSpritePictures(graphic) && ok;
    ok = writeBossPictures(graphic) && ok;
    ok = writeMapChips(graphic) && ok;
    ok = writeSoundEffects((data / "Sound").string()) && ok;
    ok = writeMusicTracks((data / "Music").string()) && ok;
    if (!ok) {
        std::fprintf(stderr, "some data files could not be written\n");
        return 1;
    }
    return 0;
}
