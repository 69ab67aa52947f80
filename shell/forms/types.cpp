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
  return Picture(std::make_shared<const Data>(Data{data_->resource, !data_->mirrored}));
}

const std::string& Picture::resource() const {
  static const std::string none;
  return data_ ? data_->resource : none;
}

bool Picture::isMirrored() const { return data_ && data_->mirrored; }

}  // namespace shell
