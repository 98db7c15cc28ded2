/*
 * Writes small stagings and ledgers of the episode kez into a temporary folder, runs
 * pack::CheckLedger over them and compares its findings. The findings come back as a list of
 * texts, which a test either matches whole or searches for a telling phrase. The files of a case
 * must be written before Check is called, and a later write to the same path replaces what the
 * case before it left. The rules held here are that fails and ledger rows match, that words stay
 * up long enough to be read, and that one kind does not serve too many fails.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "pack/check/Ledger.h"
#include "runtime/services/Device.h"
#include "support/TrialEpisode.h"

namespace pembrin {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The real kit, with its kinds of pay-off, and one small episode of the test's own at 30 frames a second, where a
// text of n letters takes 30 + 2n frames to read.
class Ledger : public testing::Test {
 protected:
  Ledger() { WriteTrialEpisode(content, "code: kez, rate: 30", 1280); }

  // Reads the folder as it stands at the call, so one test can rewrite its files and check again.
  std::vector<std::string> Check() {
    return pack::CheckLedger(content.path, ApplicationDirectoryOfThisProgram().parent_path() / "sounds");
  }

  TemporaryFolder content;
};

TEST_F(Ledger, RefusesEachFaultWithItsFileAndLineAndAllOfThemAtOnce) {
  // The second value of a mutter is the frame at which it goes: from 20 to 30 it is up for 10
  // frames, and its 21 characters, spaces and full stop included, take 30 + 42 = 72. `until`
  // counts its own frame, so the note is up from 40 to 45, which is 6 frames.
  content.Write("kez/scenes.yaml", R"(lines:
  oi: ["Oi.", "喂。"]
tables:
  kez-fails:
    kez_a: {title: A, remark: A.}
    kez_b: {title: B, remark: B.}
    kez_c: {title: C, remark: C.}
Kez_A:
  frames: 100
  set: room
  cast: {sign: {text: BANK, at: [100, 100]}}
  beats:
    1: {pembrin: {at: [300, 590], say: [oi, 10]}}
    20: {pembrin: {mutter: [Too quick for anyone., 30]}}
    40: {word: {text: THWUPP, for: 5}, note: {text: KEEP OFF, at: [640, 200], until: 45}}
    80: {tag: {text: Return to sender, for: 30}}
    90: {fail: kez_a}
    95: {fail: {word: kez_a, counts: none}}
Kez_B:
  frames: 100
  set: room
  cast: {sign: {text: BANK, at: [100, 100]}}
  beats:
    80: {tag: {text: "RETURN TO SENDER!", for: 30}}
    90: {fail: kez_b}
)");
  // The row kez_z holds five faults on one line, and each must be reported by itself. The row that
  // kez_c lacks is reported at its line in the table of fails.
  content.Write("kez/ledger.yaml", R"(tables:
  kez-ledger:
    kez_a: {wants: the vault, device: a tag, turn: it sticks, payoff: [label, labelled], closes: [label, stuck]}
    kez_b: {wants: the vault, device: a tag, turn: it sticks, payoff: [label, again], closes: [sting, a sound]}
    kez_z: {wants: x, device: y, payoff: [wobble, none such], closes: remark, colour: red}
)");
  // The match is of the whole list, so a finding too many fails as well. The spoken line, the word
  // and the tags are up for less than the formula asks and must raise none. The two tags count as
  // the same words although their case and punctuation differ, and the second `fail` of kez_a,
  // with `counts: none`, is not reported.
  EXPECT_THAT(
      Check(),
      UnorderedElementsAre(
          "content/kez/scenes.yaml:7: the fail 'kez_c' has no row in the ledger, content/kez/ledger.yaml",
          "content/kez/ledger.yaml:5: no fail of kez is 'kez_z'", "content/kez/ledger.yaml:5: unknown key 'colour'",
          HasSubstr("ledger.yaml:5: the row needs its 'turn'"), HasSubstr("ledger.yaml:5: unknown kind 'wobble'"),
          HasSubstr("ledger.yaml:5: write 'closes' as [kind, what happens]"),
          HasSubstr("ledger.yaml:4: 'label' is already the pay-off of 1 of the 3 fails of kez, and one kind may be "
                    "that of 1 at most (one fail in 8): content/kez/ledger.yaml:3"),
          "content/kez/scenes.yaml:24: \"RETURN TO SENDER!\" closes the fail kez_b, and content/kez/scenes.yaml:16 "
          "closed kez_a with it: close each fail on words of its own",
          HasSubstr("scenes.yaml:14: the mutter \"Too quick for anyone.\" is up for 10 frames, and takes 72 to read"),
          HasSubstr("scenes.yaml:15: the sign \"KEEP OFF\" is up for 6 frames, and takes 46 to read")));
}

// What a reader has read, or cannot read, takes no reading time of its own; each case's control is refused. GRASS
// takes 40 frames.
TEST_F(Ledger, TimesOnlyWordsThatAreStillToBeReadAndCanBe) {
  // The clip path of "clipped" lies at 300, far from the text at the origin, so none of it shows.
  // That of "cut" is a square from -40 to 40 about the origin, where the text is.
  content.Write("kez/props.svg", R"svg(<svg>
  <g id="ticket"><text font-size="20">GRASS</text></g>
  <g id="clipped"><clipPath id="away"><rect x="300" y="300" width="50" height="50"/></clipPath>
    <g clip-path="url(#away)"><use href="#ticket"/></g></g>
  <g id="cut"><clipPath id="over"><path d="m-40-40h80v80h-80z"/></clipPath>
    <g clip-path="url(#over)"><use href="#ticket" transform="translate(0 10)"/></g></g>
</svg>)svg");
  const std::string rolling = "rolling: {frames: 14, cast: {tea: {is: ticket}}}\n";
  // A clip of 7 frames whose panel comes up on frame 2. Played through, the panel is up for 6
  // frames, and its 20 characters take 70. Only the first beat differs between the cases.
  const auto toggle = [](const std::string& first) {
    return "Kez_Toggle:\n  frames: 7\n  labels: {closed: 1}\n  cast: {area: {hit: [240, 70]}}\n  beats:\n    " + first +
           "\n    2: {panel: {text: The whole soundtrack, at: [0, 100]}}\n";
  };
  // Counts the findings about reading time alone, so other faults of these bare stagings do not
  // matter.
  const auto refused = [&](const std::string& beats, const std::string& more = "") {
    content.Write("kez/scenes.yaml", rolling + more + "Kez_A:\n  frames: 200\n  set: room\n  beats:\n" + beats);
    return std::ranges::count_if(
        Check(), [](const std::string& finding) { return finding.find("is up for") != std::string::npos; });
  };
  const std::string handOn = "    21: {b: {is: ticket, at: [600, 300], until: 55}}\n";
  // Handed on, the ticket is up for 20 + 35 = 55 frames without a break, though under two names
  // and in two places. After a gap, neither 15 nor 35 frames reach 40, so both are refused. A
  // showing of 41 frames does not excuse a short one before it, while one of 50 excuses a short
  // one after it.
  for (const auto& [what, beats, more, expected] : std::vector<std::tuple<std::string, std::string, std::string, int>>{
           {"handed on", "    1: {a: {is: ticket, at: [300, 300], until: 20}}\n" + handOn, "", 0},
           {"handed on after a gap", "    1: {a: {is: ticket, at: [300, 300], until: 15}}\n" + handOn, "", 2},
           {"shown again after it was read",
            "    1: {a: {is: ticket, until: 50}}\n    80: {b: {is: ticket, until: 90}}\n", "", 0},
           {"shown short before it is read",
            "    1: {a: {is: ticket, until: 20}}\n    60: {b: {is: ticket, until: 100}}\n", "", 1},
           {"too small", "    1: {a: {is: ticket, scale: 0.3, until: 20}}\n", "", 0},
           {"large enough", "    1: {a: {is: ticket, scale: 0.5, until: 20}}\n", "", 1},
           {"clipped away", "    1: {a: {is: clipped, until: 20}}\n", "", 0},
           {"within its clip", "    1: {a: {is: cut, until: 20}}\n", "", 1},
           {"up in a clip that plays first", "    1: {a: {is: rolling}}\n    31: {a: {is: ticket, until: 60}}\n", "",
            0},
           {"up by itself", "    31: {a: {is: ticket, until: 60}}\n", "", 1},
           {"on a toggle that rests open", "", toggle("1: {soundtrack-toggle: 7}"), 0},
           {"on a clip that plays on", "", toggle("1: {sound: card}"), 1},
       }) {
    EXPECT_EQ(refused(beats, more), expected) << what;
  }
}

// A kind may be the pay-off of one fail in eight and the closing beat of one in ten, and of one fail in any episode.
TEST_F(Ledger, AKindMayServeItsShareOfAnEpisodesFailsAndNoMore) {
  // Gives every fail the kind "fall" in the one field and a kind of its own in the other, then
  // counts the rows beyond the share.
  const auto refused = [&](int fails, const std::string& field) {
    std::string table = "tables:\n  kez-fails:\n", ledger = "tables:\n  kez-ledger:\n";
    for (int fail = 0; fail < fails; ++fail) {
      table += fmt::format("    kez_{}: {{title: T, remark: R.}}\n", fail);
      const std::string payoff = field == "payoff" ? "fall" : fmt::format("x{}", fail),
                        closes = field == "closes" ? "fall" : fmt::format("x{}", fail);
      ledger += fmt::format("    kez_{}: {{wants: w, device: d, turn: t, payoff: [{}, p], closes: [{}, c]}}\n", fail,
                            payoff, closes);
    }
    content.Write("kez/fails.yaml", table);
    content.Write("kez/ledger.yaml", ledger);
    // Every other kind is unknown; only the findings of the shares count here.
    int shares = 0;
    for (const std::string& finding : Check()) shares += finding.find("is already the") != std::string::npos;
    return shares;
  };
  // The share is rounded down but is never less than one: 15 fails allow 15 / 8 = 1 pay-off and
  // leave 14 beyond it, 16 allow 2 and leave 14, and 19 allow 19 / 10 = 1 closing and leave 18.
  for (const auto& [fails, field, beyond] : {std::tuple{3, "payoff", 2},
                                             {15, "payoff", 14},
                                             {16, "payoff", 14},
                                             {24, "payoff", 21},
                                             {9, "closes", 8},
                                             {19, "closes", 18},
                                             {20, "closes", 18}}) {
    EXPECT_EQ(refused(fails, field), beyond) << fails << " fails, " << field;
  }
}

}  // namespace
}  // namespace pembrin
