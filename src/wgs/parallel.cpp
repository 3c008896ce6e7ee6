// The pool behind paralleljob: threads started once, with signals blocked, that take parts of
// the jobs posted to it, oldest job first.
#include "wgs/parallel.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#if defined(__unix__)
#include <pthread.h>
#include <signal.h>
#endif

namespace wgs {

namespace {

// Set to a number N, the environment variable makes the Nth part that the pool's jobs run (from
// 1, counted over the whole run) throw, so that a test can show how a failing part is met. Read
// once, when the pool starts; unset, it costs a test of a flag a part.
constexpr const char* failpartvariable = "WGSTOOL_FAILPART";

std::size_t failingpart() {
  const char* text = std::getenv(failpartvariable);
  if (text == nullptr) return 0;
  char* end = nullptr;
  const unsigned long long n = std::strtoull(text, &end, 10);
  return end != text && *end == '\0' ? static_cast<std::size_t>(n) : 0;
}

#if defined(__unix__)
// Every signal but those a thread raises on itself by a fault or an abort, which must reach it.
sigset_t workersignals() {
  sigset_t set;
  sigfillset(&set);
  for (const int own : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS}) sigdelset(&set, own);
  return set;
}
#endif

}  // namespace

unsigned defaultthreads() { return std::max(1u, std::thread::hardware_concurrency()); }

std::thread startthread(std::function<void()> body) {
#if defined(__unix__)
  // A new thread starts with the mask of the one that makes it: block, start, restore.
  const sigset_t blocked = workersignals();
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &blocked, &before);
  struct restore {
    const sigset_t& mask;
    ~restore() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
  } restoring{before};
#endif
  try {
    return std::thread(std::move(body));
  } catch (const std::system_error& failure) {
    throw threadfailure("cannot start a thread: " + failure.code().message());
  }
}

class workerpool {
 public:
  // The one pool of the program, started on first use; threadfailure if it cannot be.
  static workerpool& shared() {
    static workerpool pool(defaultthreads() - 1);
    return pool;
  }

  workerpool(const workerpool&) = delete;
  workerpool& operator=(const workerpool&) = delete;
  ~workerpool() { stop(); }

  void post(paralleljob& job) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(&job);
      job.listed_ = true;
    }
    // As many workers as there are parts besides the one the owner takes: a read ahead of four
    // pieces need not wake a dozen threads to find nothing left.
    if (job.parts_ > threads_.size()) {
      wake_.notify_all();
    } else {
      for (std::size_t i = 1; i < job.parts_; ++i) wake_.notify_one();
    }
  }

  // Runs part i of the job and the parts after it that no thread has taken, then counts them
  // finished. A part after a failure is only counted. Parts are taken without the lock: while
  // this thread holds parts it has not counted, the job cannot end.
  void runparts(paralleljob& job, std::size_t i) {
    std::exception_ptr error;
    std::size_t ran = 0;
    do {
      ++ran;
      if (job.failed_.load(std::memory_order_relaxed)) continue;
      try {
        if (failat_ != 0 && partsrun_.fetch_add(1, std::memory_order_relaxed) + 1 == failat_) {
          throw std::runtime_error(std::string("a part failed, as ") + failpartvariable + " asked");
        }
        job.call_(job.work_, i);
      } catch (...) {
        if (!error) error = std::current_exception();
        job.failed_.store(true, std::memory_order_relaxed);
      }
    } while ((i = job.next_.fetch_add(1, std::memory_order_relaxed)) < job.parts_);
    const std::lock_guard<std::mutex> lock(mutex_);
    if (error && !job.error_) job.error_ = error;
    // The owner may end the job as soon as this count is full; notified under the lock, so that
    // nothing of the job is touched after.
    job.finished_ += ran;
    if (job.finished_ == job.parts_) done_.notify_all();
  }

  // Until every part of the job is finished; then no thread holds it.
  void waitfor(paralleljob& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return job.finished_ == job.parts_; });
    unlist(job);
  }

 private:
  explicit workerpool(unsigned count) : failat_(failingpart()) {
    threads_.reserve(count);
    try {
      for (unsigned i = 0; i < count; ++i) threads_.push_back(startthread([this] { serve(); }));
    } catch (...) {
      stop();
      throw;
    }
  }

  void stop() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
  }

  void unlist(paralleljob& job) {
    if (!job.listed_) return;
    job.listed_ = false;
    jobs_.erase(std::find(jobs_.begin(), jobs_.end(), &job));
  }

  void serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      // Taken under the lock: a listed job cannot be ended by its owner meanwhile, and once
      // this thread holds a part, not before the part is counted.
      paralleljob& job = *jobs_.front();
      const std::size_t i = job.next_.fetch_add(1, std::memory_order_relaxed);
      if (i >= job.parts_) {
        unlist(job);
        continue;
      }
      lock.unlock();
      runparts(job, i);
      lock.lock();
    }
  }

  std::mutex mutex_;  // guards what follows and the jobs' counts
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<paralleljob*> jobs_;  // with parts not taken yet, oldest first
  bool stop_ = false;
  const std::size_t failat_;
  std::atomic<std::size_t> partsrun_{0};
  std::vector<std::thread> threads_;
};

void paralleljob::begin(std::size_t parts, const void* work, void (*call)(const void*, std::size_t)) {
  work_ = work;
  call_ = call;
  parts_ = parts;
  next_.store(0, std::memory_order_relaxed);
  failed_.store(false, std::memory_order_relaxed);
  finished_ = 0;
  error_ = nullptr;
  if (parts > 0) workerpool::shared().post(*this);
  started_ = true;
}

void paralleljob::wait() {
  if (!started_) return;
  started_ = false;
  if (parts_ == 0) return;
  if (const std::size_t i = next_.fetch_add(1, std::memory_order_relaxed); i < parts_) {
    workerpool::shared().runparts(*this, i);
  }
  workerpool::shared().waitfor(*this);
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

paralleljob::~paralleljob() {
  try {
    wait();
  } catch (...) {
    // The owner is leaving on an exception of its own already; this one would only hide it.
  }
}

}  // namespace wgs
