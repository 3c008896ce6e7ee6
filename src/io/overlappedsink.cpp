// Output to a file with a writer thread: the hand-over of full buffers, the writer's loop and
// the failure that travels back to the caller.
#include "io/overlappedsink.h"

#include <cerrno>
#include <system_error>

#include "io/iofailure.h"

namespace gridloftutilities {

overlappedfilesink::overlappedfilesink(std::string name, std::FILE* stream, std::size_t capacity,
                                       std::size_t buffers)
    : outputsink(std::move(name), capacity, false), stream_(stream) {
  // This sink does the buffering; a second buffer in the stream would only copy every byte.
  if (stream_ != nullptr) std::setvbuf(stream_, nullptr, _IONBF, 0);
  // Reserved now, so the writer never allocates when it gives a buffer back.
  try {
    spares_.reserve(buffers);
    for (std::size_t k = 1; k < buffers; ++k) spares_.emplace_back(capacity < 256 ? 256 : capacity);
  } catch (...) {
    // No destructor runs for a sink that was never made; the stream it was given is closed here.
    if (stream_ != nullptr) std::fclose(stream_);
    throw;
  }
  if (spares_.empty()) return;
  try {
    writer_ = std::thread([this] { writeloop(); });
  } catch (const std::system_error&) {
    // No thread to be had: deliver() writes each buffer itself.
  }
}

overlappedfilesink::~overlappedfilesink() {
  try {
    flush();
  } catch (...) {
    // The failure that ended the run is the one reported; a second one on the way out is not.
  }
  stopwriter();
  if (stream_ != nullptr) std::fclose(stream_);
}

void overlappedfilesink::deliver(std::string_view bytes) {
  if (writer_.joinable() && isbuffer(bytes)) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failure_ || !spares_.empty(); });
    if (failure_) std::rethrow_exception(failure_);
    std::vector<char> spare = std::move(spares_.back());
    spares_.pop_back();
    queue_.push_back({exchangebuffer(std::move(spare)), bytes.size()});
    lock.unlock();
    changed_.notify_all();
    return;
  }
  // A text longer than the buffer, or no writer: written here, after what went before it.
  settle();
  writenow(bytes);
}

void overlappedfilesink::settle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
  if (failure_) std::rethrow_exception(failure_);
}

void overlappedfilesink::close() {
  flush();
  settle();
  stopwriter();
  if (stream_ == nullptr) return;
  std::FILE* stream = stream_;
  stream_ = nullptr;
  errno = 0;
  if (std::fclose(stream) != 0) throw makeiofailure("cannot write", name(), errno);
}

void overlappedfilesink::writeloop() {
  for (;;) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;
    filled job = std::move(queue_.front());
    queue_.pop_front();
    writing_ = true;
    // After a failure nothing more is written, as a run that wrote at once would have ended
    // at the failed write.
    const bool write = !failure_;
    lock.unlock();
    std::exception_ptr failed;
    if (write) {
      try {
        writenow(std::string_view(job.bytes.data(), job.size));
      } catch (...) {
        failed = std::current_exception();
      }
    }
    lock.lock();
    if (failed) failure_ = failed;
    spares_.push_back(std::move(job.bytes));
    writing_ = false;
    lock.unlock();
    changed_.notify_all();
  }
}

void overlappedfilesink::writenow(std::string_view bytes) {
  if (stream_ == nullptr) throw makeiofailure("cannot write", name(), EBADF);
  errno = 0;
  // A short count or the stream's error flag: some streams count a failed write's last byte
  // as taken into their one-byte buffer.
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size() ||
      std::ferror(stream_) != 0) {
    throw makeiofailure("cannot write", name(), errno);
  }
}

void overlappedfilesink::stopwriter() {
  if (!writer_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

}  // namespace gridloftutilities
