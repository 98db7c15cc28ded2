// Holds the game's code to frames by label: a frame number in the code is a copy of one in a staging, which goes
// wrong without a word when the staging changes. Frame 1 is the exception, since every clip has it.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace pembrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The calls that take a frame, and which of their arguments it is: -1 for all of them. `At`, `Do`, `Tell` and `Stop`
// count only as members, since a book has helpers of the same names.
struct FrameCall {
  const char* name;
  int argument;
  bool member;
};
constexpr FrameCall FrameCalls[] = {{"At", 0, true},
                                    {"Do", 0, true},
                                    {"Tell", 0, true},
                                    {"Stop", 0, true},
                                    {"StopAt", -1, false},
                                    {"Stops", -1, false},
                                    {"GotoAndStop", 0, false},
                                    {"GotoAndPlay", 0, false},
                                    {"TryGotoAndStop", 1, false},
                                    {"TryGotoAndPlay", 1, false},
                                    {"TryGotoAndStopInside", 2, false}};

// The text with its comments, strings and characters blanked out, lines kept.
std::string CodeOnly(const std::string& text) {
  std::string code = text;
  const auto blank = [&code](size_t from, size_t to) {
    for (size_t at = from; at < to && at < code.size(); ++at) {
      if (code[at] != '\n') code[at] = ' ';
    }
  };
  for (size_t at = 0; at < code.size(); ++at) {
    const auto rest = std::string_view(text).substr(at);
    size_t end = at;
    if (rest.starts_with("//")) {
      end = text.find('\n', at);
    } else if (rest.starts_with("/*")) {
      end = text.find("*/", at) + 2;
    } else if (rest.starts_with("R\"")) {
      const size_t open = text.find('(', at);
      end = text.find(")" + text.substr(at + 2, open - at - 2) + "\"", open) + open - at;
    } else if (text[at] == '"' || (text[at] == '\'' && !(at > 0 && std::isxdigit(text[at - 1])))) {
      for (end = at + 1; end < text.size() && text[end] != text[at]; ++end) end += text[end] == '\\';
      ++end;
    } else {
      continue;
    }
    end = std::min(end, text.size());
    blank(at, end);
    at = end - 1;
  }
  return code;
}

// The arguments of the call whose "(" is at `open`, split at its own commas.
std::vector<std::pair<size_t, std::string>> ArgumentsAt(const std::string& code, size_t open) {
  std::vector<std::pair<size_t, std::string>> arguments{{open + 1, ""}};
  int depth = 0;
  for (size_t at = open + 1; at < code.size(); ++at) {
    const char c = code[at];
    if (depth == 0 && c == ')') break;
    if (depth == 0 && c == ',') {
      arguments.emplace_back(at + 1, "");
      continue;
    }
    depth += (c == '(' || c == '{' || c == '[') - (c == ')' || c == '}' || c == ']');
    arguments.back().second += c;
  }
  return arguments;
}

// The numbers that a name was last given before `at`, by `= 2`, `{1, 9}` or `: {1, 9}`; none when it was last
// declared otherwise, as a parameter is.
std::vector<int> ValuesOf(const std::string& code, const std::string& name, size_t at) {
  const std::regex given("\\b" + name + R"(\s*(?:=|:)?\s*\{?\s*([0-9][0-9'\s,]*)\}?\s*[;,)}])");
  const std::regex declared(R"(\b(?:int|auto|size_t|FrameRef)\s*&?\s*)" + name + R"(\b)");
  std::vector<int> values;
  size_t latest = 0;
  const auto before = code.substr(0, at);
  for (std::sregex_iterator match(before.begin(), before.end(), declared), end; match != end; ++match) {
    latest = std::max(latest, size_t(match->position()) + 1);
  }
  for (std::sregex_iterator match(before.begin(), before.end(), given), end; match != end; ++match) {
    if (size_t(match->position()) + 1 < latest) continue;
    latest = size_t(match->position()) + 1;
    values.clear();
    const std::string list = (*match)[1];
    const std::regex digits("[0-9]+");
    for (std::sregex_iterator number(list.begin(), list.end(), digits), none; number != none; ++number) {
      values.push_back(std::stoi(number->str()));
    }
  }
  return values;
}

// "line: number" for each frame number other than 1 that the code gives a frame call, directly or by a name.
std::vector<std::string> FrameNumbersIn(const std::string& text) {
  const std::string code = CodeOnly(text);
  std::set<std::pair<long, int>> found;
  const auto report = [&](size_t at, int number) {
    if (number > 1) found.emplace(std::count(code.begin(), code.begin() + long(at), '\n') + 1, number);
  };
  // What a member call in the expression is given, such as `id.substr(0, 3)`, is not a frame, nor is an index.
  const std::regex memberCall(R"((?:\.|->)\s*\w+\s*\([^()]*\)|\[[^\[\]]*\])");
  const auto inspect = [&](size_t at, std::string expression) {
    expression = std::regex_replace(expression, memberCall, " ");
    const std::regex token(R"([0-9][0-9']*(?![0-9.])|[A-Za-z_]\w*)");
    for (std::sregex_iterator match(expression.begin(), expression.end(), token), end; match != end; ++match) {
      const std::string word = match->str();
      if (!std::isdigit(word[0])) {
        for (const int value : ValuesOf(code, word, at)) report(at, value);
      } else if (match->position() == 0 || expression[size_t(match->position()) - 1] != '.') {
        report(at, std::stoi(std::regex_replace(word, std::regex("'"), "")));
      }
    }
  };
  for (const FrameCall& call : FrameCalls) {
    const std::regex pattern(std::string(call.member ? R"((?:\.|->)\s*)" : R"(\b)") + call.name + R"(\s*\()");
    for (std::sregex_iterator match(code.begin(), code.end(), pattern), end; match != end; ++match) {
      const auto arguments = ArgumentsAt(code, size_t(match->position() + match->length()) - 1);
      for (int index = 0; index < int(arguments.size()); ++index) {
        if (call.argument < 0 || call.argument == index) inspect(arguments[index].first, arguments[index].second);
      }
    }
  }
  const std::regex compared(R"(CurrentFrame\(\)\s*[!=<>]=?\s*([^;)&|]+))");
  for (std::sregex_iterator match(code.begin(), code.end(), compared), end; match != end; ++match) {
    inspect(size_t(match->position(1)), (*match)[1]);
  }
  std::vector<std::string> lines;
  lines.reserve(found.size());
  for (const auto& [line, number] : found) lines.push_back(std::to_string(line) + ": " + std::to_string(number));
  return lines;
}

TEST(FrameNumbers, AreFoundInFrameCallsAndTheirConstantsAndNowhereElse) {
  const std::string code = R"code(
    constexpr int SwitchOn = 2, Rounds = 3;
    constexpr std::array<int, 2> Waits{1, 9};
    classes.Scripts("menu").At(19, Idle).StopAt({1, 65}).At("idle", Idle);
    Helpers::TryGotoAndStopInside(&bubble, "button", have == all ? 2 : 1);
    Helpers::TryGotoAndStopInside(inner, "cardback", id.substr(0, 3));
    Helpers::TryGotoAndStop(subs, SwitchOn);
    if (gag.CurrentFrame() == 4) gag.GotoAndPlay(Waits[3]);
    for (const int frame : {1, 98}) card.At(frame, Fill);
    void Arm(SceneScript& scene, int frame) { scene.Do(frame, Fill).Stop(frame); }
    At(arguments, 2); text.substr(2); Helpers::TryGotoAndStop(clip, 1); std::vector<int> rounds(Rounds);
    // .At(42, Idle)
    Trace("GotoAndStop(42)"); const char c = '7'; const int big = 1'000;
  )code";
  EXPECT_THAT(FrameNumbersIn(code), ElementsAre("4: 19", "4: 65", "5: 2", "7: 2", "8: 4", "8: 9", "9: 98"));
}

TEST(FrameNumbers, TheGameNamesNoFrameButTheFirstByNumber) {
  const std::filesystem::path game = std::filesystem::path(PEMBRIN_CONTENT_DIR) / ".." / "src" / "game";
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    for (const std::string& line : FrameNumbersIn(text)) {
      found.push_back(std::filesystem::relative(entry.path(), game).string() + ":" + line);
    }
  }
  EXPECT_THAT(found, IsEmpty()) << "give these frames labels in their stagings, and name the labels";
}

}  // namespace
}  // namespace pembrin
