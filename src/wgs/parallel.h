// Splitting work over the machine's cores: a pass over hundreds of megabytes of text or
// millions of panels is cut into parts that threads take one after another. The threads are
// started once and kept: a large file is read in a hundred blocks, each of them a parallel pass,
// and starting a dozen threads for each would cost more than some of the passes themselves.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace wgs {

// Threads to use when the caller does not say: one a core, at least one.
inline unsigned defaultthreads() { return std::max(1u, std::thread::hardware_concurrency()); }

// Threads kept waiting for parts of work, one fewer than the cores (the caller is the last).
class workerpool {
 public:
  // The one pool of the program, started on first use.
  static workerpool& shared() {
    static workerpool pool(defaultthreads() - 1);
    return pool;
  }

  // Runs work(0) .. work(parts - 1), the caller taking parts too, and returns when all are done.
  // False, having run nothing, when the pool is in use already (a part that itself splits its
  // work, or another thread's pass); the caller then does without it.
  template <typename function>
  bool run(std::size_t parts, const function& work) {
    std::unique_lock<std::mutex> using_(inuse_, std::try_to_lock);
    if (!using_.owns_lock()) return false;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      job_ = &work;
      call_ = [](const void* job, std::size_t i) { (*static_cast<const function*>(job))(i); };
      parts_ = parts;
      next_.store(0, std::memory_order_relaxed);
      ++generation_;
    }
    wake_.notify_all();
    for (std::size_t i; (i = next_.fetch_add(1, std::memory_order_relaxed)) < parts;) work(i);
    // Every part is taken; those that workers took are done once no worker is in the job.
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return active_ == 0; });
    job_ = nullptr;
    return true;
  }

  ~workerpool() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  workerpool(const workerpool&) = delete;
  workerpool& operator=(const workerpool&) = delete;

 private:
  explicit workerpool(unsigned count) {
    threads_.reserve(count);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { serve(); });
  }

  void serve() {
    std::size_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      // A worker joins a job only while it is posted, so the caller, waiting for active_ to
      // come to nothing, never leaves one behind that still runs its parts.
      wake_.wait(lock, [&] { return stop_ || (job_ != nullptr && generation_ != seen); });
      if (stop_) return;
      seen = generation_;
      ++active_;
      const void* job = job_;
      void (*call)(const void*, std::size_t) = call_;
      const std::size_t parts = parts_;
      lock.unlock();
      for (std::size_t i; (i = next_.fetch_add(1, std::memory_order_relaxed)) < parts;) call(job, i);
      lock.lock();
      if (--active_ == 0) done_.notify_one();
    }
  }

  std::mutex inuse_;  // held by the caller of a run
  std::mutex mutex_;  // guards what follows but next_
  std::condition_variable wake_;
  std::condition_variable done_;
  const void* job_ = nullptr;
  void (*call_)(const void*, std::size_t) = nullptr;
  std::size_t parts_ = 0;
  std::size_t generation_ = 0;
  std::size_t active_ = 0;
  bool stop_ = false;
  std::atomic<std::size_t> next_{0};
  std::vector<std::thread> threads_;
};

// Runs work(0) .. work(parts - 1) on the pool's threads and the caller's, and returns when all
// are done. Parts may share a thread and run in any order, so each must stand alone. When the
// pool is busy (a part that splits its own work), the parts get a thread each instead. A part
// must not throw: it would end the program.
template <typename function>
void inparallel(std::size_t parts, const function& work) {
  if (parts <= 1) {
    if (parts == 1) work(0);
    return;
  }
  if (workerpool::shared().run(parts, work)) return;
  std::vector<std::jthread> helpers;
  helpers.reserve(parts - 1);
  for (std::size_t i = 1; i < parts; ++i) helpers.emplace_back([&work, i] { work(i); });
  work(0);
}

}  // namespace wgs
