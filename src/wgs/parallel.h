// The one way the program runs work in parallel: a pass over hundreds of megabytes of text or
// millions of panels is cut into parts that the threads of one pool take one after another, and
// a read ahead of the file is a job of the same pool that its owner waits for later. The threads
// are started once and kept: a large file is read in a hundred blocks, each of them a parallel
// pass, and starting a dozen threads for each would cost more than some of the passes themselves.
//
// Contract:
// - The pool's threads start with every signal that can be held blocked (the faults a thread
//   causes itself excepted), so a signal sent to the process is taken by the thread that runs
//   main, where the outputs' rename is guarded, never by a worker in the middle of it.
// - A part that throws stops the job: parts not yet begun are skipped, the caller waits until no
//   thread runs a part of it any more, and the first exception is thrown again to the caller.
//   No thread touches a job once its owner has been told it is done.
// - A thread that cannot be started throws threadfailure; threads already started are stopped.
// - Jobs may be started inside parts of other jobs: the thread that waits for a job runs its
//   parts itself, so a job finishes even when every worker is busy.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace wgs {

class threadfailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Threads to use when the caller does not say: one a core, at least one.
unsigned defaultthreads();

// Starts a thread running `body` with the signals blocked as the contract above says. Throws
// threadfailure when the system will not start one.
std::thread startthread(std::function<void()> body);

class workerpool;

// Parts work(0) .. work(parts - 1) handed to the pool; its owner keeps it alive until wait has
// returned (the destructor waits, and drops a part's exception, for a job left on a throw).
class paralleljob {
 public:
  paralleljob() = default;
  ~paralleljob();
  paralleljob(const paralleljob&) = delete;
  paralleljob& operator=(const paralleljob&) = delete;

  // Posts the parts to the pool; the job must not be running already. `work` must outlive wait.
  template <typename function>
  void start(std::size_t parts, const function& work) {
    begin(parts, &work, [](const void* job, std::size_t i) { (*static_cast<const function*>(job))(i); });
  }
  // Runs parts no thread has taken yet, then waits for the others; throws what a part threw.
  // Nothing happens for a job not started.
  void wait();

 private:
  friend class workerpool;
  void begin(std::size_t parts, const void* work, void (*call)(const void*, std::size_t));

  const void* work_ = nullptr;
  void (*call_)(const void*, std::size_t) = nullptr;
  std::size_t parts_ = 0;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> failed_{false};
  // Guarded by the pool's mutex.
  std::size_t finished_ = 0;
  std::exception_ptr error_;
  bool listed_ = false;   // in the pool's list of jobs with parts to take
  bool started_ = false;  // until wait returns
};

// Runs work(0) .. work(parts - 1) on the pool's threads and the caller's, and returns when all
// are done. Parts may share a thread and run in any order, so each must stand alone. A part
// that throws: see the contract above.
template <typename function>
void inparallel(std::size_t parts, const function& work) {
  if (parts <= 1) {
    if (parts == 1) work(0);
    return;
  }
  paralleljob job;
  job.start(parts, work);
  job.wait();
}

}  // namespace wgs
