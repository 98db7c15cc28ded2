/*
 * Turns YAML into values that carry the file and line where they were written, then reads,
 * reshapes and combines them. Load parses a file and Convert walks its nodes into a tree of Data.
 * Copies of a value share their entries, which nobody alters in place, so Merged, Without and
 * Substituted build new vectors. A value made along the way takes the place of the one it is made
 * from, so a failed read still points at a line of the content. Wrong kinds end in Place::Fail,
 * while a missing key or item is answered with an absent value.
 */
#include "pack/source/Data.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "pack/source/Sum.h"

namespace pembrin::pack {
namespace {

Data Convert(const YAML::Node& node, const Place& file) {
  Data here;
  // The parser counts lines from 0, people from 1.
  here.place = {file.file, node.Mark().line + 1};
  if (node.IsScalar()) return here.Made(node.Scalar());
  if (node.IsSequence()) {
    std::vector<Data> items;
    for (const auto& item : node) items.push_back(Convert(item, file));
    return here.MadeList(std::move(items));
  }
  // A null, such as the value of `key:` with nothing after it, stays absent but keeps its place
  // for messages.
  if (!node.IsMap()) return here;
  std::vector<Data::Entry> entries;
  for (const auto& entry : node) entries.emplace_back(Convert(entry.first, file), Convert(entry.second, file));
  return here.MadeEntries(std::move(entries));
}

}  // namespace

std::string Place::Folder() const { return file ? std::filesystem::path(*file).parent_path().string() : ""; }

std::string Place::Where() const { return fmt::format("content/{}:{}", file ? *file : "", line); }

void Place::Fail(const std::string& what) const { throw ContentError(Where() + ": " + what); }

Data Data::Load(const std::filesystem::path& root, const std::string& file) {
  const Place place{std::make_shared<std::string>(file)};
  try {
    return Convert(YAML::LoadFile(root / file), place);
  } catch (const YAML::Exception& error) {
    Place{place.file, error.mark.line + 1}.Fail(error.msg);
  }
}

Data Data::Blank(Kind kind) const {
  Data made;
  made.place = place;
  made.kind_ = kind;
  return made;
}

Data Data::Made(std::string text) const {
  Data made = Blank(Kind::Scalar);
  made.text_ = std::move(text);
  return made;
}

Data Data::Made(double number) const { return Made(fmt::format("{}", number)); }

Data Data::MadeEntries(std::vector<Entry> entries) const {
  Data made = Blank(Kind::Map);
  made.entries_ = std::make_shared<std::vector<Entry>>(std::move(entries));
  return made;
}

Data Data::MadeList(std::vector<Data> items) const {
  std::vector<Entry> entries;
  entries.reserve(items.size());
  // Lists share the storage of maps, with absent keys; only the kind tells them apart.
  for (Data& item : items) entries.emplace_back(Data(), std::move(item));
  Data made = MadeEntries(std::move(entries));
  made.kind_ = Kind::List;
  return made;
}

Data Data::MadeMap(const std::vector<std::pair<std::string, Data>>& entries) const {
  std::vector<Entry> present;
  for (const auto& [key, value] : entries) {
    // Absent values are dropped, so callers can pass optional settings without testing them first.
    if (value) present.emplace_back(Made(key), value);
  }
  return MadeEntries(std::move(present));
}

const std::string& Data::Text() const {
  if (!IsScalar()) Fail("a single word or text is needed here");
  return text_;
}

bool Data::IsNumber() const { return IsScalar() && EvaluateSum(text_).has_value(); }

double Data::Number() const {
  // Text is worked out as a sum, so `2 * 3` reads as 6.
  const auto number = IsScalar() ? EvaluateSum(text_) : std::nullopt;
  if (!number) Fail(IsScalar() ? "not a number: " + text_ : "a number is needed here");
  return *number;
}

Point Data::Pair() const {
  if (IsScalar()) return {Number(), Number()};
  if (!IsList() || entries_->size() != 2) Fail("a pair such as [10, 20] is needed here");
  return {At(0).Number(), At(1).Number()};
}

bool Data::Truth() const {
  if (!IsScalar()) return entries_ && !entries_->empty();
  // Any other text is true, even "0".
  return !text_.empty() && text_ != "false" && text_ != "none";
}

std::vector<Data> Data::Items() const {
  if (!IsList()) return *this ? std::vector{*this} : std::vector<Data>{};
  std::vector<Data> items;
  for (const Entry& entry : *entries_) items.push_back(entry.second);
  return items;
}

const std::vector<Data::Entry>& Data::Entries() const {
  static const std::vector<Entry> none;
  if (*this && !IsMap()) Fail("a map such as {key: value} is needed here");
  // The reference points into shared entries, so some value that holds them must live as long as
  // the result is used.
  return entries_ ? *entries_ : none;
}

Data Data::operator[](std::string_view key) const {
  for (const Entry& entry : Entries()) {
    if (entry.first.Is(key)) return entry.second;
  }
  // The absent value keeps this map's place, so a later Fail on it names the map's line.
  return Blank(Kind::Absent);
}

Data Data::At(size_t index) const {
  if (!IsList()) return index == 0 ? *this : Blank(Kind::Absent);
  return index < entries_->size() ? (*entries_)[index].second : Blank(Kind::Absent);
}

Data Data::Required(std::string_view key) const {
  Data value = (*this)[key];
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return value;
}

void Data::Allow(std::string_view keys) const {
  // The blanks around both sides make whole words match: `tab` is not accepted because of `table`.
  const std::string padded = fmt::format(" {} ", keys);
  for (const auto& [key, value] : Entries()) {
    if (padded.find(" " + key.Text() + " ") != std::string::npos) continue;
    // In `{say: Well, yes}` YAML takes `yes` for a second key without a value, hence the hint.
    key.Fail(fmt::format("unknown key '{}'{}", key.Text(), value ? "" : " (does a text with a comma lack quotes?)"));
  }
}

Data Data::Without(std::string_view key) const {
  auto entries = Entries();
  std::erase_if(entries, [&](const Entry& entry) { return entry.first.Is(key); });
  return MadeEntries(std::move(entries));
}

Data Data::Merged(const Data& other) const {
  // Unless both are maps, `other` wins outright if present: a list replaces a list and is not
  // appended to it.
  if (!IsMap() || !other.IsMap()) return other ? other : *this;
  auto entries = Entries();
  for (const auto& [key, value] : other.Entries()) {
    // An overridden key keeps its position and new ones go to the end: {a: 1, b: 2} with {b: 3, c:
    // 4} gives {a: 1, b: 3, c: 4}.
    const auto same = std::ranges::find(entries, key.Text(), [](const Entry& entry) { return entry.first.Text(); });
    if (same == entries.end()) {
      entries.emplace_back(key, value);
    } else {
      same->second = same->second.Merged(value);
    }
  }
  return other.MadeEntries(std::move(entries));
}

Data Data::Substituted(const Parameters& parameters) const {
  if (IsScalar()) return text_.find('$') == std::string::npos ? *this : SubstitutedText(parameters);
  if (!entries_) return *this;
  std::vector<Entry> entries;
  for (const auto& [key, value] : *entries_)
    entries.emplace_back(key.Substituted(parameters), value.Substituted(parameters));
  Data made = MadeEntries(std::move(entries));
  made.kind_ = kind_;
  return made;
}

Data Data::SubstitutedText(const Parameters& parameters) const {
  Data made = Made("");
  for (size_t at = 0; at < text_.size();) {
    size_t end = at + 1;
    while (text_[at] == '$' && end < text_.size() && std::isalnum(uint8_t(text_[end]))) ++end;
    const auto found = end > at + 1 ? parameters.find(text_.substr(at + 1, end - at - 1)) : parameters.end();
    if (found == parameters.end()) {
      // An unknown name stays as written, so a later substitution can still fill it.
      made.text_ += text_.substr(at, end - at);
    } else if (end - at == text_.size()) {
      // When the name is the whole text, the value itself is returned with its kind and place, so
      // `$x` can become a map or a list.
      return found->second;
    } else {
      // A value that is itself a sum stays one term of the sum around it.
      const Data& value = found->second;
      // With n as `1 + 3`, `2 * $n` becomes `2 * 4` and not `2 * 1 + 3`.
      const bool sum = value.IsNumber() && value.text_.find(' ') != std::string::npos;
      made.text_ += sum ? Made(value.Number()).text_ : value.Text("");
    }
    at = end;
  }
  return made;
}

std::string Data::Fingerprint() const {
  // The line is left out, so the same text in two files of one folder gives the same print.
  if (!entries_) return IsScalar() ? text_ + '\1' + place.Folder() + '\2' : "~";
  std::string print = IsList() ? "[" : "{";
  for (const auto& [key, value] : *entries_) print += key.text_ + ':' + value.Fingerprint();
  return print + '}';
}

}  // namespace pembrin::pack
