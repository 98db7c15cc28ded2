/*
 * Turns an episode's progress into tagged text records and back. Each tying method appends a field
 * whose closures capture the caller's variables by reference, so those variables must outlive this
 * object and stay where they are. Loading and saving walk that list, so a field must be tied
 * before the load that is to fill it.
 */
#include "game/episode/ProgressFile.h"

#include "runtime/base/Trace.h"

namespace pembrin {

ProgressFile& ProgressFile::Names(std::string tag, std::set<std::string>& names, int* count) {
  const auto reset = [&names, count] {
    names.clear();
    if (count) *count = 0;
  };
  // A repeated name raises the count but not the set, and saving writes from the set, so each name
  // goes out once.
  const auto read = [&names, count](const std::string& name) {
    names.insert(name);
    if (count) ++*count;
  };
  fields_.push_back({std::move(tag), reset, read, [&names] { return std::vector(names.begin(), names.end()); }});
  return *this;
}

ProgressFile& ProgressFile::Number(std::string tag, int& number, std::string logged, int least) {
  const auto read = [&number, logged = std::move(logged), least](const std::string& text) {
    number = std::max(ReadInteger(text), least);
    if (!logged.empty()) Trace(logged + std::to_string(number));
  };
  fields_.push_back(
      {std::move(tag), [&number] { number = 0; }, read, [&number] { return std::vector{std::to_string(number)}; }});
  return *this;
}

ProgressFile& ProgressFile::Stages(std::string tag, std::map<std::string, int>& stages) {
  // A later record for the same letter replaces the earlier one: "b=2" and then "b=4" leaves 4.
  const auto read = [&stages](const std::string& text) {
    const auto [letter, stage] = ReadEntry(text);
    stages[letter] = stage;
  };
  const auto values = [&stages] {
    std::vector<std::string> all;
    all.reserve(stages.size());
    for (const auto& [letter, stage] : stages) all.push_back(letter + "=" + std::to_string(stage));
    return all;
  };
  fields_.push_back({std::move(tag), [&stages] { stages.clear(); }, read, values});
  return *this;
}

void ProgressFile::Load() {
  // The fields are all emptied before any is filled, so one without a record in the file does not
  // keep its old value.
  for (const Field& field : fields_) field.reset();
  for (const auto& record : File().Read()) {
    for (const Field& field : fields_) {
      if (const auto value = record.After(field.tag)) field.read(*value);
    }
  }
}

void ProgressFile::Save() const {
  std::vector<std::string> records;
  for (const Field& field : fields_) {
    for (const std::string& value : field.values()) records.push_back(field.tag + value);
  }
  File().Write(records);
}

void ProgressFile::Delete() {
  // With the file gone, the load finds no records and so only empties the fields.
  if (File().Delete()) Load();
}

}  // namespace pembrin
