/*
 * Pictures share constant data, so a change copies it into a new block and leaves other holders
 * untouched. load looks sizes up in a table that registerArtworkSizes extends, so rows added later
 * don't reach pictures already loaded. A Picture without data stays empty when copied or changed,
 * and its getters return fallbacks.
 */
#include "shell/forms/types.h"

#include <vector>

namespace shell {

namespace {

// Filled before main by the generated tables; read only after.
std::vector<ArtworkSize>& sizes() {
  // Built on first use, so registration during static initialization finds a constructed vector.
  static std::vector<ArtworkSize> table;
  return table;
}

}  // namespace

void registerArtworkSizes(const ArtworkSize* table, std::size_t count) {
  sizes().insert(sizes().end(), table, table + count);
}

Picture Picture::load(std::string resource, bool mirrored) {
  Data d{std::move(resource), mirrored};
  for (const ArtworkSize& s : sizes()) {
    if (d.resource == s.resource) {
      d.width = s.width;
      d.height = s.height;
      break;
    }
  }
  return Picture(std::make_shared<const Data>(std::move(d)));
}

Picture Picture::copy() const {
  if (!data_) return {};
  return Picture(std::make_shared<const Data>(*data_));
}

Picture Picture::mirrored() const {
  if (!data_) return {};
  Data d = *data_;
  d.mirrored = !d.mirrored;
  // Width 32 and column 5 give 31 - 5 = 26. A negative column means unset and is kept, so hotSpotX
  // still returns the middle.
  if (d.hotX >= 0) d.hotX = d.width - 1 - d.hotX;
  return Picture(std::make_shared<const Data>(std::move(d)));
}

Picture Picture::withHotSpot(int x, int y) const {
  if (!data_) return {};
  Data d = *data_;
  d.hotX = x;
  d.hotY = y;
  return Picture(std::make_shared<const Data>(std::move(d)));
}

int Picture::naturalWidth() const { return data_ ? data_->width : 32; }
int Picture::naturalHeight() const { return data_ ? data_->height : 32; }
int Picture::hotSpotX() const {
  return data_ && data_->hotX >= 0 ? data_->hotX : naturalWidth() / 2;
}
int Picture::hotSpotY() const {
  return data_ && data_->hotY >= 0 ? data_->hotY : naturalHeight() / 2;
}

const std::string& Picture::resource() const {
  static const std::string none;
  return data_ ? data_->resource : none;
}

bool Picture::isMirrored() const { return data_ && data_->mirrored; }

}  // namespace shell
