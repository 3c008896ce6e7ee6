// Opening, patching, closing and removing output files.
#include "wgstool/outfile.h"

#include <cerrno>

#include "geometry/iofailure.h"

namespace wgstool {

using gridloftutilities::makeiofailure;

outfile::outfile(std::string path) : path_(std::move(path)) {
  // Cleared first, so that the code reported on failure cannot be left over from an earlier call.
  errno = 0;
  stream_ = std::fopen(path_.c_str(), "wb");
  if (stream_ == nullptr) throw makeiofailure("cannot create", path_, errno);
  sink_ = std::make_unique<gridloftutilities::filesink>(path_, stream_, false);
}

outfile::~outfile() {
  // Still open here means close() never got as far as the stream, as when an exception unwinds, so
  // the partial file goes.
  if (stream_ != nullptr) discard();
}

void outfile::patch(long offset, const void* bytes, std::size_t size) {
  sink_->flush();
  errno = 0;
  // The last seek returns to the end, so that what the sink writes next follows the data instead
  // of overwriting what comes after the patch.
  if (std::fseek(stream_, offset, SEEK_SET) != 0 || std::fwrite(bytes, 1, size, stream_) != size ||
      std::fseek(stream_, 0, SEEK_END) != 0) {
    throw makeiofailure("cannot write", path_, errno);
  }
}

void outfile::close() {
  sink_->close();
  std::FILE* stream = stream_;
  // Cleared before fclose, which gives up the stream even when it fails, so the destructor cannot
  // close it twice.
  stream_ = nullptr;
  errno = 0;
  if (std::fclose(stream) != 0) throw makeiofailure("cannot write", path_, errno);
}

void outfile::discard() {
  sink_.reset();
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  std::remove(path_.c_str());
}

}  // namespace wgstool
