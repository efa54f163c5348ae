// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as PNG files for installation, from the same
// drawing the window uses: export_icons <dir> <size>...
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/qt/icon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: export_icons <dir> <size>...\n";
        return 2;
    }
    const std::string dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const std::string path = dir + "/varno-" + std::to_string(size) + ".png";
        if (size <= 0 || !varno::ProgramIconImage(size).save(QString::fromStdString(path), "PNG")) {
            std::cerr << "export_icons: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
