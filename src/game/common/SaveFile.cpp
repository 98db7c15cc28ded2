/*
 * Keeps a list of texts as one deflated file and parses the numbers within such texts. Read undoes
 * Write in reverse order, inflating first and then taking strings until none can be read.
 */
#include "game/common/SaveFile.h"

#include <charconv>
#include <climits>

#include "runtime/Player.h"
#include "runtime/storage/ByteBuffer.h"

namespace pembrin {

std::vector<SaveFile::Record> SaveFile::Read() const {
  std::vector<Record> records;
  ByteBuffer buffer(Player::Get().storage.Read(name_).value_or(Bytes{}));
  buffer.Inflate();
  while (auto text = buffer.ReadString()) records.push_back({std::move(*text)});
  return records;
}

bool SaveFile::Write(const std::vector<std::string>& records) const {
  ByteBuffer buffer;
  for (const std::string& record : records) buffer.WriteString(record);
  buffer.Deflate();
  return Player::Get().storage.Write(name_, buffer.Data());
}

bool SaveFile::Delete() const { return Player::Get().storage.Delete(name_); }

int ReadInteger(std::string_view text) {
  // Well short of the limits, so that a count read from a file can still be counted on.
  constexpr int Largest = INT_MAX / 2;
  // from_chars accepts no plus sign, so "+5" loses it; "+-5" keeps it and reads as 0.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  // On overflow from_chars leaves the number at 0, so the sign of the text picks the limit.
  if (result.ec == std::errc::result_out_of_range) return text.starts_with('-') ? -Largest : Largest;
  return std::clamp(number, -Largest, Largest);
}

std::pair<std::string, int> ReadEntry(std::string_view text) {
  const size_t sign = text.find('=');
  // Without a sign, `substr(0, npos)` takes the whole text as the name.
  return {std::string(text.substr(0, sign)), sign == std::string_view::npos ? 0 : ReadInteger(text.substr(sign + 1))};
}

}  // namespace pembrin
