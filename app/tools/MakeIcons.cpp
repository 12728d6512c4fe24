// Writes the game's icons, drawn from the emblem, as hicolor/SIZExSIZE/apps/NAME.png under a folder.
// Run by the build, so the installed icons always match the logo the game shows.
#include <filesystem>
#include <iostream>
#include <string>

#include "content/art/LogoArt.h"
#include "platform/render/PngFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: valdorix-icons OUTPUT_FOLDER ICON_NAME\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string px = std::to_string(size);
        const std::filesystem::path folder = out / "hicolor" / (px + "x" + px) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::string error;
        if (!vx::writePng(vx::art::makeLogoEmblem(size), (folder / (std::string(argv[2]) + ".png")).string(), error)) {
            std::cerr << "valdorix-icons: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
