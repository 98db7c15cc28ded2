/*
 * Checks that the fails of each episode are written up in its ledger, that they vary, and that
 * their words can be read in time. CheckLedger runs CheckRows for each episode with a code, then
 * compares the clips' closing words and reading times across all episodes. The checks add to one
 * Findings list instead of stopping at the first problem, so a single run reports many; an empty
 * list means nothing was found.
 */
#include "pack/check/Ledger.h"

#include <fmt/core.h>

#include <set>

#include "pack/output/Packer.h"

namespace pembrin::pack {
namespace {

constexpr int FailsForEachPayoff = 8, FailsForEachClosing = 10;

class Findings {
 public:
  void Add(const Place& place, const std::string& what) { all.push_back(place.Where() + ": " + what); }

  std::vector<std::string> all;
};

// A row's text field, which must be there and say something.
void RequireText(const Data& row, std::string_view field, Findings& findings) {
  const Data value = row[field];
  if (!value || !value.IsScalar() || value.Text().empty()) {
    findings.Add((value ? value : row).place, fmt::format("the row needs its '{}', in words", field));
  }
}

// A row's `payoff` or `closes`: [kind, what happens]. Gives the kind, or "" when it is none.
std::string KindOf(const Data& row, std::string_view field, const Content& content, Findings& findings) {
  const Data value = row[field];
  if (!value.IsList() || value.Items().size() != 2 || !value.At(0).IsScalar() || !value.At(1).IsScalar() ||
      value.At(1).Text().empty()) {
    findings.Add((value ? value : row).place, fmt::format("write '{}' as [kind, what happens]", field));
    return "";
  }
  std::string kind = value.At(0).Text();
  const auto& kinds = content.TableRows("ledger-kinds");
  if (std::ranges::none_of(kinds, [&](const Data::Entry& each) { return each.first.Is(kind); })) {
    findings.Add(value.At(0).place, "unknown kind '" + kind + "': the kinds are the rows of the table ledger-kinds");
    return "";
  }
  return kind;
}

// No kind may be the pay-off, or the closing beat, of more than its share of an episode's fails.
void CheckShares(const std::string& code, size_t fails, const std::vector<std::pair<std::string, Data>>& uses,
                 std::string_view what, int failsForEach, Findings& findings) {
  // With 20 fails and one in 8 the limit is 2, so a third use is reported. With 5 fails the
  // division gives 0, and the floor of 1 still lets each kind be used once.
  const size_t most = std::max<size_t>(1, fails / size_t(failsForEach));
  std::map<std::string, std::vector<const Data*>> byKind;
  for (const auto& [kind, use] : uses) {
    auto& earlier = byKind[kind];
    if (earlier.size() >= most) {
      std::string others;
      for (const Data* each : earlier) others += (others.empty() ? "" : ", ") + each->place.Where();
      findings.Add(use.place,
                   fmt::format("'{}' is already the {} of {} of the {} fails of {}, and one kind may be that "
                               "of {} at most (one fail in {}): {}",
                               kind, what, earlier.size(), fails, code, most, failsForEach, others));
    }
    // A use over the limit is added too, so the next report counts and lists it as well. The
    // pointers refer into uses, which must not change while this runs.
    earlier.push_back(&use);
  }
}

// Compares the two tables both ways, so that a fail without a row and a row without a fail are
// both found, and then checks the rows' fields.
void CheckRows(const Content& content, const std::string& folder, const std::string& code, Findings& findings) {
  const auto& fails = content.TableRows(code + "-fails");
  const auto& rows = content.TableRows(code + "-ledger");
  const auto has = [](const std::vector<Data::Entry>& table, const Data& key) {
    return std::ranges::any_of(table, [&](const Data::Entry& each) { return each.first.Is(key.Text()); });
  };
  for (const auto& [word, fail] : fails) {
    if (!has(rows, word)) {
      findings.Add(word.place,
                   fmt::format("the fail '{}' has no row in the ledger, content/{}/ledger.yaml", word.Text(), folder));
    }
  }
  std::vector<std::pair<std::string, Data>> payoffs, closings;
  for (const auto& [word, row] : rows) {
    if (!has(fails, word)) findings.Add(word.place, fmt::format("no fail of {} is '{}'", code, word.Text()));
    if (!row.IsMap()) {
      findings.Add(word.place, "a row is a map of wants, device, turn, payoff, closes and gag");
      // The fields of what is not a map cannot be looked up, so one finding stands for the whole
      // row.
      continue;
    }
    for (const auto& [field, value] : row.Entries()) {
      static const std::set<std::string, std::less<>> known{"wants", "device", "turn", "payoff", "closes", "gag"};
      if (!known.contains(field.Text())) findings.Add(field.place, "unknown key '" + field.Text() + "'");
    }
    for (const std::string_view field : {"wants", "device", "turn"}) RequireText(row, field, findings);
    // The gag is optional, but must say something when it is given.
    if (row["gag"]) RequireText(row, "gag", findings);
    if (const auto kind = KindOf(row, "payoff", content, findings); !kind.empty())
      payoffs.emplace_back(kind, row["payoff"]);
    if (const auto kind = KindOf(row, "closes", content, findings); !kind.empty())
      closings.emplace_back(kind, row["closes"]);
  }
  // The shares are measured against the number of fails, not of ledger rows, so an unfinished
  // ledger does not lower the limit.
  CheckShares(code, fails.size(), payoffs, "pay-off", FailsForEachPayoff, findings);
  CheckShares(code, fails.size(), closings, "closing beat", FailsForEachClosing, findings);
}

// The same words, whatever their case, spacing and punctuation.
std::string Gist(const std::string& words) {
  std::string gist;
  for (const char c : words) {
    // Bytes with the top bit set belong to UTF-8 characters beyond ASCII. They are kept, or words
    // in other scripts would shrink to nothing.
    if (std::isalnum(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80)) {
      gist += char(std::toupper(static_cast<unsigned char>(c)));
    } else if (!gist.empty() && gist.back() != ' ') {
      gist += ' ';
    }
  }
  while (!gist.empty() && gist.back() == ' ') gist.pop_back();
  return gist;
}

// Goes through the clips in the order of their names and remembers the first fail to close on each
// gist. The pointers refer into clips, which outlives the map.
void CheckClosings(const std::map<std::string, ClipNotes>& clips, Findings& findings) {
  std::map<std::string, std::pair<const Closing*, const Reading*>> closers;  // by gist
  for (const auto& [clip, notes] : clips) {
    for (const Closing& fail : notes.fails) {
      for (const Reading& text : fail.texts) {
        // try_emplace leaves an existing entry alone, so every later use is compared with the
        // first one.
        const auto [first, isNew] = closers.try_emplace(Gist(text.words), &fail, &text);
        const auto& [earlierFail, earlierText] = first->second;
        // The same fail may repeat its words, in another text or another clip.
        if (isNew || earlierFail->word.Text() == fail.word.Text()) continue;
        findings.Add(
            text.blame.place,
            fmt::format("\"{}\" closes the fail {}, and {} closed {} with it: close each fail on words of "
                        "its own",
                        text.words, fail.word.Text(), earlierText->blame.place.Where(), earlierFail->word.Text()));
      }
    }
  }
}

void CheckReadings(const std::map<std::string, ClipNotes>& clips, Findings& findings) {
  for (const auto& [clip, notes] : clips) {
    for (const auto& [reading, frames] : notes.tooShort) {
      const std::string what =
          reading.words.empty() ? "the thought" : fmt::format("the {} \"{}\"", reading.kind, reading.words);
      findings.Add(reading.blame.place,
                   fmt::format("{} is up for {} frames, and takes {} to read (a second, and a second for every 15 "
                               "letters)",
                               what, reading.last - reading.first + 1, frames));
    }
  }
}

}  // namespace

std::vector<std::string> CheckLedger(const Content& content, const std::map<std::string, ClipNotes>& clips) {
  Findings findings;
  for (const auto& [folder, settings] : content.Episodes()) {
    // An episode without a code has no tables to look up, and is passed over.
    if (const Data code = settings["code"]) CheckRows(content, folder, code.Text(), findings);
  }
  CheckClosings(clips, findings);
  CheckReadings(clips, findings);
  return findings.all;
}

// Loads the content from disk and takes the notes from it, then runs the checks above. The content
// stays alive until they are done.
std::vector<std::string> CheckLedger(const std::filesystem::path& folder, const std::filesystem::path& sounds) {
  const Content content(folder);
  return CheckLedger(content, NoteContent(content, sounds));
}

}  // namespace pembrin::pack
