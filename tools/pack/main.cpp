#include <iostream>

#include "pack/output/Packer.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6 && argc != 7) {
    std::cerr << "usage: pembrin-pack CONTENT_DIR SOUNDS_DIR OUT_DIR [PACKAGE STAMP [SCENE_CODE]]\n";
    return 2;
  }
  try {
    pembrin::pack::PackContent(argv[1], argv[2], argv[3], argc >= 6 ? argv[4] : "", argc >= 6 ? argv[5] : "",
                               argc == 7 ? argv[6] : "");
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
