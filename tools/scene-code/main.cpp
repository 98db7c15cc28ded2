// Writes the names of the game's scene code, one a line, for the packer to hold each staging's `code:` to. The file is
// rewritten only when they change, so that a change to the game's C++ alone packs nothing again.

#include <fstream>
#include <iostream>
#include <sstream>

#include "game/scenes/Scenes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pembrin-scene-code OUT_FILE\n";
    return 2;
  }
  std::string names;
  for (const auto& [name, code] : pembrin::AllSceneCode()) names += name + '\n';
  std::stringstream written;
  written << std::ifstream(argv[1]).rdbuf();
  if (written.str() == names) return 0;
  if (!(std::ofstream(argv[1]) << names << std::flush)) {
    std::cerr << "cannot write " << argv[1] << '\n';
    return 1;
  }
}
