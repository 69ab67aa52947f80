#include "shell/forms/types.h"

namespace shell {

Picture Picture::load(std::string resource, bool mirrored) {
  return Picture(std::make_shared<const Data>(Data{std::move(resource), mirrored}));
}

Picture Picture::copy() const {
  if (!data_) return {};
  return Picture(std::make_shared<const Data>(*data_));
}

Picture Picture::mirrored() const {
  if (!data_) return {};
  return Picture(std::make_shared<const Data>(
      Data{data_->resource, !data_->mirrored, data_->hotX, data_->hotY}));
}

Picture Picture::withHotSpot(int x, int y) const {
  if (!data_) return {};
  Data d = *data_;
  d.hotX = x;
  d.hotY = y;
  return Picture(std::make_shared<const Data>(std::move(d)));
}

int Picture::naturalWidth() const { return 32; }
int Picture::naturalHeight() const { return 32; }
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
