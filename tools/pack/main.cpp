/*
 * Chooses by the first argument between checking the ledgers and packing the content into files.
 * Both ways read the content folder anew and report an exception as one line on the error stream.
 * The exit code tells a build how it went: 0 for success, 1 for findings or an exception, 2 for a
 * wrong number of arguments.
 */
#include <iostream>
#include <set>

#include "pack/check/Ledger.h"
#include "pack/output/Packer.h"

namespace {

// Prints every finding; with a stamp, writes it only when there are none, with a depfile of all the content.
int CheckLedger(const std::filesystem::path& content, const std::filesystem::path& sounds,
                const std::filesystem::path& stamp) {
  const auto findings = pembrin::pack::CheckLedger(content, sounds);
  for (const std::string& finding : findings) std::cerr << finding << '\n';
  if (!findings.empty()) {
    std::cerr << findings.size() << " findings of the ledger check\n";
    return 1;
  }
  if (stamp.empty()) return 0;
  const pembrin::pack::Content read(content);
  // A set, because Sources names packages.yaml and the files that no package owns again for each
  // package.
  std::set<std::filesystem::path> sources;
  for (const auto& [name, package] : read.packages.All()) {
    for (auto& source : pembrin::pack::Sources(content, read, name.Text())) sources.insert(std::move(source));
  }
  pembrin::pack::Stamp(stamp, {sources.begin(), sources.end()});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  // PACKAGE and STAMP come together, so an argc of 5 is refused when packing, though it is right
  // for a check with a stamp.
  if (first == "--check-ledger" ? argc < 4 || argc > 5 : argc != 4 && argc != 6 && argc != 7) {
    std::cerr << "usage: pembrin-pack CONTENT_DIR SOUNDS_DIR OUT_DIR [PACKAGE STAMP [SCENE_CODE]]\n"
                 "       pembrin-pack --check-ledger CONTENT_DIR SOUNDS_DIR [STAMP]\n";
    return 2;
  }
  try {
    if (first == "--check-ledger") return CheckLedger(argv[2], argv[3], argc == 5 ? argv[4] : "");
    pembrin::pack::PackContent(argv[1], argv[2], argv[3], argc >= 6 ? argv[4] : "", argc >= 6 ? argv[5] : "",
                               argc == 7 ? argv[6] : "");
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
