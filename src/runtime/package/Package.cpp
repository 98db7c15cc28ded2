#include "runtime/package/Package.h"

#include "format/Envelope.h"
#include "runtime/display/Panel.h"
#include "runtime/display/Shape.h"
#include "runtime/package/Reading.h"
#include "runtime/package/Validation.h"
#include "runtime/text/TextField.h"

namespace pembrin {
namespace {

constexpr size_t RecentDrawings = 300;

std::shared_ptr<Artwork> NewText(const format::Text& text) {
  auto field = std::make_shared<TextField>();
  field->SetText(text.text()->str());
  field->SetFormat({text.font()->str(), text.size(), text.color(), text.bold(), TextFormat::Align(text.align())});
  field->SetBox(Read(text.box()));
  field->SetWordWrap(true);
  field->SetMiddle(text.middle());
  return field;
}

}  // namespace

std::shared_ptr<const Package> Package::Open(Contents file) {
  const auto buffer = format::Unseal(file.View());
  if (!buffer || !IsSoundPackage(*buffer)) return nullptr;
  const format::Package& data = *format::GetPackage(buffer->data());  // moving the bytes leaves them where they are
  auto package = std::shared_ptr<Package>(new Package(std::move(file), data));
  // Checking the seal reads every page of a mapped file, and checking the tables reads nearly every one too: the
  // sounds' tables lie among their bytes, and the kernel may bring a file's pages in two megabytes at a time. So the
  // pages are all given back once the package is made; what is used later comes back from the page cache, and the
  // sounds that never play take no memory. Giving back each stretch as soon as the seal's sum had read it measured
  // no lower, as the tables are checked after the sum.
  package->file_.Release();
  return package;
}

Package::Package(Contents file, const format::Package& data)
    : file_(std::move(file)),
      data_(data),
      clips_(data.clips()->size()),
      drawings_(data.drawings()->size()),
      recent_(RecentDrawings) {
  soundNames_.reserve(data.sounds()->size());  // the sounds hold their names where they lie
  for (const auto* sound : *data.sounds()) {
    const std::string& name = soundNames_.emplace_back(Read(sound->name()));
    sounds_.push_back({name, {sound->ogg()->data(), sound->ogg()->size()}, sound->milliseconds()});
  }
  if (data.tallies()) {
    for (const auto* tally : *data.tallies())
      tallies_.push_back({Read(tally->code()), tally->achievements(), tally->bios(), tally->fails()});
  }
  if (!data.episodes()) return;
  for (const auto* episode : *data.episodes())
    episodes_.push_back(std::shared_ptr<const format::EpisodeT>(episode->UnPack()));
}

std::string_view Package::Name() const { return Read(data_.name()); }

std::string_view Package::ClipName(uint32_t index) const { return Read(data_.clips()->Get(index)->name()); }

std::shared_ptr<const ClipModel> Package::GetClip(uint32_t index) const {
  if (!clips_[index]) clips_[index] = std::make_unique<ClipModel>(*this, *data_.clips()->Get(index));
  return {shared_from_this(), clips_[index].get()};
}

std::shared_ptr<const Drawing> Package::GetDrawing(uint32_t index) const {
  auto drawing = drawings_[index].lock();
  if (!drawing) {
    const auto& data = *data_.drawings()->Get(index);
    drawing = std::make_shared<Drawing>(Read(data.svg()), Read(data.bounds()), Read(data.opaque()));
    drawings_[index] = recent_[nextRecent_++ % RecentDrawings] = drawing;
  }
  const auto both = std::make_shared<std::pair<std::shared_ptr<const Package>, std::shared_ptr<const Drawing>>>(
      shared_from_this(), drawing);
  return {both, drawing.get()};
}

std::shared_ptr<Artwork> Package::NewArtwork(const PlacementModel& placement) const {
  const uint32_t symbol = placement.Symbol();
  if (placement.data.kind() == format::Kind::Drawing) return std::make_shared<Shape>(GetDrawing(symbol));
  if (placement.data.kind() == format::Kind::Text) return NewText(*data_.texts()->Get(symbol));
  const auto& panel = *data_.panels()->Get(symbol);
  return std::make_shared<Panel>(Read(panel.box()), panel.radius(), panel.color(), panel.opacity());
}

}  // namespace pembrin
