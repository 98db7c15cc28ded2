#include "episode/TrialScreens.h"

#include <fmt/core.h>

#include "pack/output/Packer.h"
#include "pack/source/Data.h"
#include "runtime/services/Device.h"
#include "support/TemporaryFolder.h"

namespace pembrin {
namespace {

// What the screens are packed from: every file of the content, the sounds and the program that packs them.
size_t Fingerprint(const std::filesystem::path& content, const std::filesystem::path& build) {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
    if (!entry.is_regular_file()) continue;
    all += fmt::format("{} {} {}\n", entry.path().string(), entry.file_size(),
                       entry.last_write_time().time_since_epoch().count());
  }
  for (const auto& made : {std::filesystem::read_symlink("/proc/self/exe"), build / "sounds.stamp"}) {
    if (std::filesystem::exists(made))
      all += std::to_string(std::filesystem::last_write_time(made).time_since_epoch().count());
  }
  return std::hash<std::string>()(all);
}

}  // namespace

std::filesystem::path TrialScreens() {
  const auto real = std::filesystem::path(PEMBRIN_CONTENT_DIR);
  const auto build = ApplicationDirectoryOfThisProgram().parent_path();
  const auto kept = build / "trial-screens" / fmt::format("{:x}", Fingerprint(real, build));
  auto package = kept / "assets" / "game.movie";
  if (std::filesystem::exists(package)) return package;

  TemporaryFolder content, out;
  std::filesystem::copy(real, content.path, std::filesystem::copy_options::recursive);
  // The real game's package without its episodes, whose drawings the menu borrows from their unclaimed folders.
  std::string sounds;
  for (const pack::Data& sound : pack::Data::Load(real, "packages.yaml")["packages"]["game"]["sounds"].Items()) {
    sounds += (sounds.empty() ? "" : ", ") + sound.Text();
  }
  content.Write("packages.yaml", "packages: {game: {asset: true, folders: [screens], sounds: [" + sounds + "]}}");
  pack::PackContent(content.path, build / "sounds", out.path, "game");
  // Through a second name, as tests that run side by side may pack it at once.
  std::filesystem::create_directories(kept.parent_path());
  const auto unfinished = kept.string() + fmt::format(".{}", getpid());
  std::filesystem::copy(out.path, unfinished, std::filesystem::copy_options::recursive);
  std::error_code taken;
  std::filesystem::rename(unfinished, kept, taken);
  if (taken) std::filesystem::remove_all(unfinished);
  // Those of earlier states are of no more use.
  for (const auto& earlier : std::filesystem::directory_iterator(kept.parent_path())) {
    if (earlier.path() != kept && earlier.path().extension().empty())
      std::filesystem::remove_all(earlier.path(), taken);
  }
  return package;
}

}  // namespace pembrin
