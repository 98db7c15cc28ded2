/*
 * Reads the catalogue, clears out sounds that have lost their source, and renders those that are
 * not current, one worker thread per core. A fault before the rendering ends the run as its only
 * line; a fault in a render costs just that sound.
 */
#include "studio/Studio.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "studio/Catalogue.h"
#include "studio/Shelf.h"

namespace pembrin::studio {
namespace {

std::vector<std::string> StockAll(const Shelf& shelf, const std::vector<Source>& sources) {
  std::vector<std::string> faults(sources.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The counter hands each index to one worker, which alone writes that slot of `faults`, so no
    // lock is needed.
    for (size_t i = next++; i < sources.size(); i = next++) {
      // An exception that left a thread's function would end the whole program.
      try {
        shelf.Stock(sources[i]);
      } catch (const std::exception& error) {
        faults[i] = error.what();
      }
    }
  };
  std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  for (std::jthread& worker : workers) worker.join();
  std::erase(faults, "");
  return faults;
}

}  // namespace

std::vector<std::string> UpdateSounds(const std::filesystem::path& contentFolder,
                                      const std::filesystem::path& outFolder) {
  try {
    std::vector<Source> sources = ReadCatalogue(contentFolder);
    const Shelf shelf(outFolder);
    // This needs the full list: after the erase below, sounds that are current would look as if
    // their source were gone.
    shelf.KeepOnly(sources);
    std::erase_if(sources, [&](const Source& source) { return shelf.IsCurrent(source); });
    return StockAll(shelf, sources);
  } catch (const std::exception& error) {
    return {error.what()};
  }
}

}  // namespace pembrin::studio
